#include "platform/core/text/Regex.h"

#include <QRegularExpression>

namespace parvelo {

namespace {

QRegularExpression compile(QString pattern)
{
    // PCRE spells \uXXXX as \x{XXXX}. Pairs of backslashes before it are literal ones.
    static const QRegularExpression unicodeEscape(QStringLiteral(R"((?<!\\)((?:\\\\)*)\\u([0-9A-Fa-f]{4}))"));
    pattern.replace(unicodeEscape, QStringLiteral(R"(\1\x{\2})"));
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

bool matchesWhole(const QString& text, const QString& pattern)
{
    // Anchoring could balance the brackets of an invalid pattern.
    return compile(pattern).isValid() && containsMatch(text, QRegularExpression::anchoredPattern(pattern));
}

bool containsMatch(const QString& text, const QString& pattern)
{
    const QRegularExpression expression = compile(pattern);
    return expression.isValid() && expression.match(text).hasMatch();
}

} // namespace parvelo
