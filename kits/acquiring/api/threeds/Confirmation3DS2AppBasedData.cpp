/*
 * Reads and writes the four strings of an app-based challenge under the same keys in both
 * directions, so `fromJson` can read back what `toJson` has written.
 */
#include "kits/acquiring/api/threeds/Confirmation3DS2AppBasedData.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

Confirmation3DS2AppBasedData Confirmation3DS2AppBasedData::fromJson(JsonReader& reader)
{
    return {
        .acsSignedContent = reader.required<QString>("AcsSignedContent"),
        .acsTransId = reader.required<QString>(APIParameterKey::acsTransId),
        .tdsServerTransId = reader.required<QString>("TdsServerTransId"),
        .acsRefNumber = reader.required<QString>("AcsReferenceNumber"),
    };
}

// The field `acsRefNumber` travels as "AcsReferenceNumber"; a change to that key must be made in
// `fromJson` too.
Json::Object Confirmation3DS2AppBasedData::toJson() const
{
    return {
        {"AcsSignedContent", acsSignedContent},
        {APIParameterKey::acsTransId, acsTransId},
        {"TdsServerTransId", tdsServerTransId},
        {"AcsReferenceNumber", acsRefNumber},
    };
}

} // namespace parvelo::acquiring
