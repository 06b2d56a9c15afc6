/*
 * Converts the data of a browser challenge from and to JSON under matching keys, all of them
 * required. The address stays a plain string here; `ThreeDSURLRequestBuilder` parses it when it
 * builds the post.
 */
#include "kits/acquiring/api/threeds/Confirmation3DSDataACS.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

Confirmation3DSDataACS Confirmation3DSDataACS::fromJson(JsonReader& reader)
{
    return {
        .acsUrl = reader.required<QString>("ACSUrl"),
        .acsTransId = reader.required<QString>(APIParameterKey::acsTransId),
        .tdsServerTransId = reader.required<QString>("TdsServerTransId"),
    };
}

Json::Object Confirmation3DSDataACS::toJson() const
{
    return {
        {"ACSUrl", acsUrl},
        {APIParameterKey::acsTransId, acsTransId},
        {"TdsServerTransId", tdsServerTransId},
    };
}

} // namespace parvelo::acquiring
