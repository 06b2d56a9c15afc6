/*
 * Writes the sign-in request as a JSON object with snake_case keys and reads the answer, in which
 * the link field is required.
 */
#include "ParveloSDK/Services/Backend/Messages/BRKRegisterLink.h"

namespace parvelo {

Json BRKRegisterLinkRequest::toJson() const
{
    return Json::Object{
        {"code_challenge", codeChallenge}, {"phone", phone},   {"client_id", clientId},
        {"device_id", deviceId},           {"vendor", vendor}, {"client_version", clientVersion},
    };
}

BRKRegisterLinkResponse BRKRegisterLinkResponse::fromJson(JsonReader& reader)
{
    return {.link = reader.required<QString>("link")};
}

} // namespace parvelo
