/*
 * Reads and writes whether a terminal allows the pay app, and with which version. The JSON has a
 * flag and a version, while `Status` keeps the version alone and derives the flag from it.
 */
#include "kits/acquiring/api/payapp/GetBrenmarPayStatusResponse.h"

#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

WireNames<BrenmarPayVersion> wireNames(BrenmarPayVersion)
{
    // The link request puts these same texts into its path.
    return {
        {BrenmarPayVersion::version1, "1.0"},
        {BrenmarPayVersion::version2, "2.0"},
    };
}

GetBrenmarPayStatusResponse::Status GetBrenmarPayStatusResponse::Status::fromJson(JsonReader& reader)
{
    // The version is required only once the flag is true; a disallowed terminal's answer may lack
    // it, and one that is there is ignored.
    if (!reader.required<bool>(APIParameterKey::allowed)) {
        return disallowed();
    }
    return allowed(reader.required<Version>(APIParameterKey::version));
}

Json::Object GetBrenmarPayStatusResponse::Status::toJson() const
{
    Json::Object json{{APIParameterKey::allowed, isAllowed()}};
    json.setIfPresent(APIParameterKey::version, version);
    return json;
}

GetBrenmarPayStatusResponse GetBrenmarPayStatusResponse::fromJson(JsonReader& reader)
{
    return {readOperationWithoutTerminal(reader), reader.required<Status>(APIParameterKey::params)};
}

Json::Object GetBrenmarPayStatusResponse::toJson() const
{
    Json::Object json = writeOperation(*this, AbsentText::omitted);
    json.set(APIParameterKey::params, status);
    return json;
}

} // namespace parvelo::acquiring
