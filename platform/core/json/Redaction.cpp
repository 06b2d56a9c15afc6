#include "platform/core/json/Redaction.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace parvelo {

namespace {

constexpr char placeholder[] = "***";

const QStringList& secretKeys()
{
    static const QStringList keys{"access_token", "refresh_token", "id_token", "rebillId", "RebillId"};
    return keys;
}

/// Matches a secret's key, its separator and the quote that opens its value, if any. Quotes carry
/// backslashes where one document is embedded in a text of another.
const QRegularExpression& secretStart()
{
    static const QRegularExpression expression(
        QString(R"(\b(?:%1)(?<keyQuote>\\*["'])?\s*[:=]\s*(?<quote>\\*["'])?)").arg(secretKeys().join('|')));
    return expression;
}

/// The position of the closing quote, or the end of a text that is cut off.
qsizetype endOfQuoted(QStringView text, qsizetype position, QStringView quote)
{
    while (position < text.size() && !text.sliced(position).startsWith(quote)) {
        position += text[position] == '\\' ? 2 : 1;
    }
    return std::min(position, text.size());
}

/// The position after a number, a word, or a whole object or array.
qsizetype endOfUnquoted(QStringView text, qsizetype position)
{
    for (int depth = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        if (depth == 0 && (character.isSpace() || QStringView(u",&}]\"").contains(character))) {
            break;
        }
        if (character == '{' || character == '[') {
            ++depth;
        } else if (character == '}' || character == ']') {
            --depth;
        } else if (character == '"') {
            position = endOfQuoted(text, position + 1, u"\"");
        }
    }
    return std::min(position, text.size());
}

Json redactedValue(const Json& value)
{
    if (const Json::Object* object = value.asObject()) {
        return redactedObject(*object);
    }
    if (const Json::Array* array = value.asArray()) {
        Json::Array elements(array->size());
        std::ranges::transform(*array, elements.begin(), redactedValue);
        return elements;
    }
    const auto text = value.asString();
    return text ? Json(redactedText(*text)) : value;
}

} // namespace

QString redactedText(const QString& text)
{
    QString redacted;
    qsizetype position = 0;
    for (auto match = secretStart().match(text); match.hasMatch(); match = secretStart().match(text, position)) {
        const qsizetype valueStart = match.capturedEnd();
        redacted += text.sliced(position, valueStart - position);
        if (const QString quote = match.captured("quote"); !quote.isEmpty()) {
            redacted += placeholder;
            position = endOfQuoted(text, valueStart, quote);
        } else {
            const QString keyQuote = match.captured("keyQuote");
            redacted += keyQuote + placeholder + keyQuote;
            position = endOfUnquoted(text, valueStart);
        }
    }
    return redacted + text.sliced(position);
}

Json::Object redactedObject(const Json::Object& object)
{
    Json::Object redacted;
    for (const auto& [key, value] : object) {
        redacted.append(key, secretKeys().contains(key) ? Json(placeholder) : redactedValue(value));
    }
    return redacted;
}

} // namespace parvelo
