/*
 * Converts the data of a version 1 confirmation from and to JSON with one set of keys for both
 * ways; reading requires all three, and none has a default.
 */
#include "kits/acquiring/api/threeds/Confirmation3DSData.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

Confirmation3DSData Confirmation3DSData::fromJson(JsonReader& reader)
{
    return {
        .acsUrl = reader.required<QString>("ACSUrl"),
        .pareq = reader.required<QString>(APIParameterKey::paReq),
        .md = reader.required<QString>(APIParameterKey::md),
    };
}

Json::Object Confirmation3DSData::toJson() const
{
    return {
        {"ACSUrl", acsUrl},
        {APIParameterKey::paReq, pareq},
        {APIParameterKey::md, md},
    };
}

} // namespace parvelo::acquiring
