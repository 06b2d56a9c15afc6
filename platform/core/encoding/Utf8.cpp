/*
 * Validates bytes before converting them, so malformed input yields nothing rather than
 * replacement characters.
 */
#include "platform/core/encoding/Utf8.h"

#include <QByteArrayView>

namespace parvelo {

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    if (!QByteArrayView(bytes).isValidUtf8()) {
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

} // namespace parvelo
