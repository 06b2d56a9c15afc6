/*
 * Converts the version 2 answer and refusal to and from JSON, where each sits inside one outer
 * member, response or error.
 */
#include "kits/reliability/toggles/remote/GetTogglesV2.h"

namespace parvelo::reliability {

GetTogglesResponseV2 GetTogglesResponseV2::fromJson(JsonReader& reader)
{
    JsonReader response = reader.member("response");
    return {Response{
        .items = response.required<std::vector<AnyFeature>>("items"),
        .missingItems = response.optional<QStringList>("missingItems"),
    }};
}

Json::Object GetTogglesResponseV2::toJson() const
{
    // An unset missingItems is left out altogether, so an answer that came without it is written
    // without it.
    return {{"response", Json::Object{{"items", response.items}}.setIfPresent("missingItems", response.missingItems)}};
}

GetTogglesErrorResponse GetTogglesErrorResponse::fromJson(JsonReader& reader)
{
    JsonReader error = reader.member("error");
    return {GetTogglesError{
        .code = error.required<std::int64_t>("code"),
        .message = error.required<QString>("message"),
    }};
}

Json::Object GetTogglesErrorResponse::toJson() const
{
    return {{"error", Json::Object{{"code", error.code}, {"message", error.message}}}};
}

ErrorInfo GetTogglesErrorResponse::errorInfo() const
{
    // The code here is fixed at 1. The service's own code is not passed on; its message is, as the
    // reason.
    return {.domain = "GetTogglesErrorResponse", .code = 1, .reason = error.message};
}

} // namespace parvelo::reliability
