/*
 * Builds a `Json` from the events of the nlohmann SAX parser. Containers still being read wait on
 * a stack, and `add` puts each finished value into the innermost one, or makes it the document
 * when none is open. A handler that returns false stops the parse, and `Json::parse` then turns
 * the stored problem and path into a `JsonError`.
 */
#include "platform/core/json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parvelo {

/// Assembles a `Json` from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Moves the document out, so it can be taken only once, after a parse that succeeded.
    [[nodiscard]] Json takeDocument() { return std::move(m_document); }
    [[nodiscard]] const QString& problem() const { return m_problem; }
    /// Where the problem is, where it is a value's own, as the readers name paths.
    [[nodiscard]] const QString& problemPath() const { return m_problemPath; }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    // An integer too large for 64 bits comes in through `number_float` instead, with its text, and
    // so keeps its digits.
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool string(string_t& value) override { return add(QString::fromStdString(value)); }
    // JSON text has no binary values, but the interface demands the handler.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::Object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::Array()); }
    bool end_array() override { return close(); }

    // Keeps the text and ignores the double, which would lose digits: 0.10 stays "0.10".
    bool number_float(number_float_t, const string_t& text) override
    {
        // The parser puts the C locale's decimal separator, such as ",", in place of the point.
        const auto isSeparator = [](char character) { return !std::string_view("0123456789+-eE").contains(character); };
        std::string written = text;
        std::ranges::replace_if(written, isSeparator, '.');
        Json number;
        // Set directly, because the constructor that takes a `QString` would make a JSON string of
        // it.
        number.m_value = Json::Number{QString::fromStdString(written)};
        return add(std::move(number));
    }

    bool key(string_t& value) override
    {
        // The key comes before its value and waits here until `add` uses it. Keys occur only
        // inside an object, so the stack is not empty.
        m_open.back().key = QString::fromStdString(value);
        return true;
    }

    // The exception's own message is not passed on: it quotes the text last read, and a
    // `JsonError` must not quote the document.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& exception) override
    {
        if (exception.id == numberOutOfRange) {
            m_problem = QStringLiteral("The number is out of range.");
            m_problemPath = pathOfNextValue();
            return false;
        }
        m_problem = QStringLiteral("The text is not valid JSON near byte %1.").arg(position);
        return false;
    }

private:
    /// The parser's error for a number that is valid JSON but beyond what a double holds, such as 1e400.
    static constexpr int numberOutOfRange = 406;

    struct OpenContainer {
        Json value;
        /// The key of the member being read.
        QString key{};
    };

    bool open(Json container)
    {
        // Checked before the push, so 128 containers may be open at once and the 129th is refused.
        // This also bounds the recursion of functions that walk a parsed value, such as
        // `toVariant`.
        if (std::ssize(m_open) == Json::maxDepth) {
            m_problem = QStringLiteral("The document is nested too deeply.");
            return false;
        }
        m_open.push_back({.value = std::move(container)});
        return true;
    }

    // Must run before the failing value is added, as an array's size is then that value's index.
    // In {"items":[1,1e400]} the object contributes "items" and the array, holding one element,
    // "[1]", which gives "items[1]".
    [[nodiscard]] QString pathOfNextValue() const
    {
        QString path;
        for (const OpenContainer& open : m_open) {
            if (const Json::Array* array = open.value.asArray()) {
                path += u'[' + QString::number(array->size()) + u']';
            } else {
                path = path.isEmpty() ? open.key : path + u'.' + open.key;
            }
        }
        return path;
    }

    bool close()
    {
        // Moved out before the pop destroys it. `add` has to come after the pop, or the container
        // would be put into itself rather than into its parent.
        Json container = std::move(m_open.back().value);
        m_open.pop_back();
        return add(std::move(container));
    }

    bool add(Json value)
    {
        if (m_open.empty()) {
            m_document = std::move(value);
        } else if (Json::Array* array = m_open.back().value.asArray()) {
            array->push_back(std::move(value));
        } else {
            // `append` rather than `set`, so that repeated keys survive for `repeatedKeys`. Only
            // arrays and objects are ever opened, so what is no array here is an object.
            m_open.back().value.asObject()->append(m_open.back().key, std::move(value));
        }
        return true;
    }

    std::vector<OpenContainer> m_open;
    Json m_document;
    QString m_problem;
    QString m_problemPath;
};

Result<Json, JsonError> Json::parse(const QByteArray& bytes)
{
    // The parser would take a zero byte for the end and overlook what follows.
    if (bytes.contains('\0')) {
        return std::unexpected(JsonError{.detail = QStringLiteral("The text holds a zero byte.")});
    }
    JsonBuilder builder;
    // The parser expects the whole input to be one value, so text after it is an error too.
    if (!nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &builder)) {
        return std::unexpected(JsonError{.path = builder.problemPath(), .detail = builder.problem()});
    }
    return builder.takeDocument();
}

} // namespace parvelo
