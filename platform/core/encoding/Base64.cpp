/*
 * Encodes with Qt, but checks a text's length and characters before decoding, because Qt's lenient
 * decoder skips characters it does not know.
 */
#include "platform/core/encoding/Base64.h"

#include <algorithm>

namespace parvelo {

namespace {

constexpr int groupLength = 4;
constexpr int maxPadding = 2;

/// `symbols` are the two characters that the alphabet has beside letters and digits.
std::optional<QByteArray> decodePadded(const QString& text, QStringView symbols, QByteArray::Base64Option alphabet)
{
    QStringView payload = text;
    // At most two signs are taken off, so "Q===" leaves "Q=" and is refused by the alphabet check.
    for (int padding = 0; padding < maxPadding && payload.endsWith(u'='); ++padding) {
        payload.chop(1);
    }
    const auto isInAlphabet = [&](QChar character) {
        // The bound keeps out letters and digits beyond ASCII, which `isLetterOrNumber` accepts.
        return (character <= u'z' && character.isLetterOrNumber()) || symbols.contains(character);
    };
    if (text.size() % groupLength != 0 || !std::ranges::all_of(payload, isInAlphabet)) {
        return std::nullopt;
    }
    return QByteArray::fromBase64(payload.toLatin1(), alphabet);
}

} // namespace

QString encodeBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> decodeBase64(const QString& text)
{
    return decodePadded(text, u"+/", QByteArray::Base64Encoding);
}

QString encodeBase64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> decodeBase64Url(const QString& text)
{
    if (text.endsWith(u'=')) {
        return std::nullopt;
    }
    // Six characters lack two and eight lack none; five would need three, which `decodePadded`
    // refuses.
    const qsizetype missing = (groupLength - text.size() % groupLength) % groupLength;
    const auto bytes = decodePadded(text + QString(missing, u'='), u"-_", QByteArray::Base64UrlEncoding);
    // "QR" decodes to the same byte as "QQ" but is written back as "QQ", so it is refused.
    return bytes && encodeBase64Url(*bytes) == text ? bytes : std::nullopt;
}

} // namespace parvelo
