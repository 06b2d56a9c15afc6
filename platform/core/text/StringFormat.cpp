/*
 * Expands placeholders in one pass over the format, copying the text between them; inserted
 * arguments go straight to the result and are not scanned again.
 */
#include "platform/core/text/StringFormat.h"

#include <QRegularExpression>

namespace parvelo {

namespace {

QString paddedTo(const QString& text, const QString& width)
{
    // An empty width converts to 0, which pads nothing.
    if (!width.startsWith(u'0')) {
        return text.rightJustified(width.toInt());
    }
    const qsizetype signLength = text.startsWith(u'-') ? 1 : 0;
    // Zeros go between the sign and the digits: "-5" with width "02" stays "-5", and with "03"
    // becomes "-05".
    return text.first(signLength) + text.sliced(signLength).rightJustified(width.toInt() - signLength, u'0');
}

} // namespace

QString formatString(const QString& format, const FormatArguments& arguments)
{
    static const QRegularExpression placeholder(
        QStringLiteral(R"(%%|%(?:(?<position>[1-9][0-9]?)\$)?(?<width>[0-9]{0,2})l{0,2}[@sdiu])"));
    QString result;
    qsizetype copied = 0;
    std::size_t nextIndex = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        result += format.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.captured() == u"%%") {
            result += u'%';
            continue;
        }
        const QString position = match.captured("position");
        // A position does not advance the running index, so "%2$@ %@" takes the second argument,
        // then the first.
        const std::size_t index = position.isEmpty() ? nextIndex++ : position.toUInt() - 1;
        result +=
            index < arguments.size() ? paddedTo(arguments[index].text, match.captured("width")) : match.captured();
    }
    return result + format.sliced(copied);
}

} // namespace parvelo
