#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "platform/core/WireName.h"
#include "platform/core/json/JsonError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace parvelo {

class Json;
struct JsonMember;

/// The members of a JSON object, in order. A parsed object keeps repeated keys; lookup finds the
/// first of them.
class JsonObject {
public:
    using const_iterator = std::vector<JsonMember>::const_iterator;

    JsonObject();
    JsonObject(std::initializer_list<JsonMember> members);

    [[nodiscard]] const Json* find(const QString& key) const;
    [[nodiscard]] bool contains(const QString& key) const;
    [[nodiscard]] QStringList keys() const;
    /// The keys that stand more than once, each once, in the order of their first repetition.
    [[nodiscard]] QStringList repeatedKeys() const;
    [[nodiscard]] bool empty() const;
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] const_iterator begin() const;
    [[nodiscard]] const_iterator end() const;
    [[nodiscard]] JsonObject sortedByKey() const;

    // Each of these also has a form for a temporary, so that `Json::Object().set(…).set(…)` moves into whatever it
    // becomes rather than copying every member. That form returns the object itself, not a reference to the temporary,
    // so that `const auto& object = Json::Object().set(…)` keeps it alive.

    /// Replaces the member in place, or adds it at the end.
    JsonObject& set(const QString& key, Json value) &;
    JsonObject set(const QString& key, Json value) &&;
    /// Leaves the object alone when there is no value.
    template <class T>
    JsonObject& setIfPresent(const QString& key, const std::optional<T>& value) &;
    template <class T>
    JsonObject setIfPresent(const QString& key, const std::optional<T>& value) &&;
    /// `set` for every member of `other`.
    JsonObject& setAll(const JsonObject& other) &;
    JsonObject setAll(const JsonObject& other) &&;
    /// Adds a member even if its key is there already.
    JsonObject& append(QString key, Json value) &;
    JsonObject append(QString key, Json value) &&;
    JsonObject& remove(const QString& key) &;
    JsonObject remove(const QString& key) &&;

    /// The order of different keys does not matter.
    bool operator==(const JsonObject& other) const;

private:
    std::vector<JsonMember> m_members;
};

/// How `Json::serialize` writes a value.
struct JsonFormat {
    bool sortedKeys = false;
    /// One member a line, indented by two spaces, with " : " after a key.
    bool pretty = false;
    /// Writes "/" as "\/".
    bool escapeSlashes = false;
};

/// A record is written to JSON by its `toJson() const`, which returns a `Json` or a `Json::Object`.
template <class T>
concept JsonRecord = requires(const T& record)
{
    record.toJson();
};

/// A JSON value that keeps numbers as written and members in order.
///
///     Json::Object body{{"amount", amount}, {"status", Status::paid}, {"items", items}};
///     body.setIfPresent("email", email);
///     send(Json(body).serialize());
///
/// It is made implicitly from scalars, records with `toJson()`, enums with `wireNames`, and from
/// optionals (empty is null), lists and string-keyed maps of those. Initialise it with `=` or `()`.
/// To read records, see `JsonReader`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = JsonObject;

    enum class Kind { null, boolean, number, string, array, object };

    /// Documents nested deeper than this are refused.
    static constexpr int maxDepth = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(QString value)
        : m_value(std::move(value))
    {
    }
    Json(const char* utf8)
        : m_value(QString::fromUtf8(utf8))
    {
    }
    Json(const Decimal& value)
        : m_value(Number{value.toString()})
    {
    }
    Json(Array value)
        : m_value(std::move(value))
    {
    }
    Json(Object value)
        : m_value(std::move(value))
    {
    }
    /// NaN and infinities become null.
    Json(double value);

    template <std::same_as<bool> Bool>
    Json(Bool value)
        : m_value(value)
    {
    }

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value)
        : m_value(Number{QString::number(value)})
    {
    }

    template <WireEnum Enum>
    Json(Enum value)
        : Json(wireName(value))
    {
    }

    template <JsonRecord Record>
    Json(const Record& record)
        : Json(record.toJson())
    {
    }

    template <class T>
    Json(const std::optional<T>& value)
        : Json(value ? Json(*value) : Json())
    {
    }

    template <class T>
    Json(const std::vector<T>& values)
        : Json(Array(values.begin(), values.end()))
    {
    }

    Json(const QStringList& values)
        : Json(Array(values.begin(), values.end()))
    {
    }

    template <class T>
    Json(const std::map<QString, T>& values);

    /// Strict RFC 8259 in UTF-8; any value may stand at the top.
    [[nodiscard]] static Result<Json, JsonError> parse(const QByteArray& bytes);
    /// Maps, lists, texts, numbers and booleans as such; anything else as its text, or null.
    [[nodiscard]] static Json fromVariant(const QVariant& value);

    [[nodiscard]] QByteArray serialize(JsonFormat format = {}) const;
    [[nodiscard]] QVariant toVariant() const;

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_value.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::null; }

    // None of these coerces: a value of another kind gives nothing.
    [[nodiscard]] std::optional<bool> asBool() const;
    [[nodiscard]] std::optional<QString> asString() const;
    /// Exact: 5.0 is 5, while 5.5 and numbers out of range are nothing.
    [[nodiscard]] std::optional<std::int64_t> asInt64() const;
    [[nodiscard]] std::optional<double> asDouble() const;
    [[nodiscard]] std::optional<Decimal> asDecimal() const;
    /// A number as it was written.
    [[nodiscard]] std::optional<QString> numberText() const;
    [[nodiscard]] const Array* asArray() const { return std::get_if<Array>(&m_value); }
    [[nodiscard]] Array* asArray() { return std::get_if<Array>(&m_value); }
    [[nodiscard]] const Object* asObject() const { return std::get_if<Object>(&m_value); }
    [[nodiscard]] Object* asObject() { return std::get_if<Object>(&m_value); }

    /// The member, or a null pointer if it is absent or this is no object.
    [[nodiscard]] const Json* find(const QString& key) const;
    /// The member or element, or JSON null: `json["a"][0]["b"].asString()`.
    [[nodiscard]] const Json& operator[](const QString& key) const;
    [[nodiscard]] const Json& operator[](std::size_t index) const;

    /// Objects merge member by member, at any depth, and arrays are joined; in every other case
    /// `other` wins.
    [[nodiscard]] Json merged(const Json& other) const;

    /// Numbers are compared by value, objects whatever their order.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    struct Number {
        QString text;

        bool operator==(const Number& other) const;
    };

    std::variant<std::monostate, bool, Number, QString, Array, Object> m_value;
};

/// One member of an object.
struct JsonMember {
    QString key;
    Json value;
};

template <class T>
JsonObject& JsonObject::setIfPresent(const QString& key, const std::optional<T>& value) &
{
    return value ? set(key, Json(*value)) : *this;
}

template <class T>
JsonObject JsonObject::setIfPresent(const QString& key, const std::optional<T>& value) &&
{
    return std::move(setIfPresent(key, value));
}

template <class T>
Json::Json(const std::map<QString, T>& values)
{
    Object object;
    for (const auto& [key, value] : values) {
        object.append(key, Json(value));
    }
    m_value = std::move(object);
}

} // namespace parvelo
