#include "ParveloSDK/Services/SSO/JWT.h"

#include <QByteArray>
#include <QStringList>

namespace parvelo {

Json::Object JWT::dictionary() const
{
    constexpr int payloadIndex = 1;
    QString segment = value.split(u'.', Qt::SkipEmptyParts).value(payloadIndex);
    segment.replace(u'-', u'+').replace(u'_', u'/');
    // Qt's decoder needs no padding and skips stray characters.
    const auto payload = Json::parse(QByteArray::fromBase64(segment.toLatin1()));
    return payload && payload->asObject() ? *payload->asObject() : Json::Object();
}

JWT JWT::fromJson(JsonReader& reader)
{
    return {.value = reader.required<QString>("value")};
}

Json::Object JWT::toJson() const
{
    return {{"value", value}};
}

} // namespace parvelo
