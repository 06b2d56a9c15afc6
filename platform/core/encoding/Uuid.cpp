#include "platform/core/encoding/Uuid.h"

namespace parvelo {

std::optional<QUuid> parseUuid(const QString& text)
{
    // Qt takes braces and trailing text, and gives the nil UUID for anything it cannot read.
    const QUuid uuid = QUuid::fromString(text);
    return uuid.toByteArray(QUuid::WithoutBraces) == text.toLatin1().toLower() ? std::optional(uuid) : std::nullopt;
}

QString uuidString(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QString makeUuidString()
{
    return uuidString(QUuid::createUuid());
}

} // namespace parvelo
