/*
 * Converts the version 3 answer and refusal to and from JSON. Unlike version 2, the refusal also
 * sits under response, and errors come as a list, which even a refusal may lack.
 */
#include "kits/reliability/toggles/remote/GetTogglesV3.h"

namespace parvelo::reliability {

using ResponseError = GetTogglesResponseV3::ResponseError;

// The unnamed parameter only selects the overload for this enum. A code added to the enum needs a
// line here, or its text will read as UNKNOWN.
WireNames<ResponseError::Code> wireNames(ResponseError::Code)
{
    using enum ResponseError::Code;
    return {{EDISABLED, "EDISABLED"},
            {EPERSONALIZATION, "EPERSONALIZATION"},
            {ENOTFOUND, "ENOTFOUND"},
            {UNKNOWN, "UNKNOWN"}};
}

ResponseError ResponseError::fromJson(JsonReader& reader)
{
    // All three members are required, but an unlisted code is tolerated: a code of EOTHER becomes
    // UNKNOWN and is written back as UNKNOWN, so its own text is lost.
    return {
        .message = reader.required<QString>("message"),
        .code = fromWireName<Code>(reader.required<QString>("code")).value_or(Code::UNKNOWN),
        .paths = reader.required<QStringList>("paths"),
    };
}

Json::Object ResponseError::toJson() const
{
    return {{"message", message}, {"code", code}, {"paths", paths}};
}

GetTogglesResponseV3 GetTogglesResponseV3::fromJson(JsonReader& reader)
{
    JsonReader response = reader.member("response");
    return {Response{
        .items = response.required<std::vector<AnyFeature>>("items"),
        .errors = response.optional<std::vector<ResponseError>>("errors"),
    }};
}

Json::Object GetTogglesResponseV3::toJson() const
{
    return {{"response", Json::Object{{"items", response.items}}.setIfPresent("errors", response.errors)}};
}

GetTogglesErrorResponseV3 GetTogglesErrorResponseV3::fromJson(JsonReader& reader)
{
    return {Response{.errors = reader.member("response").optional<std::vector<ResponseError>>("errors")}};
}

Json::Object GetTogglesErrorResponseV3::toJson() const
{
    return {{"response", Json::Object().setIfPresent("errors", response.errors)}};
}

ErrorInfo GetTogglesErrorResponseV3::errorInfo() const
{
    // Says only that the request was refused; the details stay in the list of errors.
    return {.domain = "GetTogglesErrorResponseV3", .code = 1};
}

} // namespace parvelo::reliability
