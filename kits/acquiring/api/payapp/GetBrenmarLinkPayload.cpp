/*
 * Reads and writes the answer that carries the pay app's link, which sits one level down, inside
 * the "params" object.
 */
#include "kits/acquiring/api/payapp/GetBrenmarLinkPayload.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/Url.h"

namespace parvelo::acquiring {

GetBrenmarLinkPayload GetBrenmarLinkPayload::fromJson(JsonReader& reader)
{
    // Braces evaluate left to right, so the operation's common members are read before the link.
    return {readOperationWithoutTerminal(reader),
            reader.member(APIParameterKey::params).required<QUrl>(APIParameterKey::redirectUrl)};
}

Json::Object GetBrenmarLinkPayload::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::omitted);
    json.set(APIParameterKey::params, Json::Object{{APIParameterKey::redirectUrl, absoluteString(redirectUrl)}});
    return json;
}

} // namespace parvelo::acquiring
