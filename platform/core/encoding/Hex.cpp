#include "platform/core/encoding/Hex.h"

namespace parvelo {

QString encodeHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

std::optional<QByteArray> decodeHex(const QString& text)
{
    // Qt skips what it cannot read, so only a text that is written back the same was well-formed.
    const QByteArray digits = text.toLatin1().toLower();
    const QByteArray bytes = QByteArray::fromHex(digits);
    return bytes.toHex() == digits ? std::optional(bytes) : std::nullopt;
}

} // namespace parvelo
