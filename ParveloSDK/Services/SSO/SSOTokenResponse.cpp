#include "ParveloSDK/Services/SSO/SSOTokenResponse.h"

#include "ParveloSDK/Services/SSO/JWT.h"
#include "platform/core/Result.h"

namespace parvelo {

std::optional<QString> SSOTokenResponse::ssoId() const
{
    return Json(JWT{idToken}.dictionary())["sub"].asString();
}

std::optional<SSOTokenResponse> SSOTokenResponse::fromRawValue(const QByteArray& data)
{
    return toOptional(decodeJson<SSOTokenResponse>(data));
}

QByteArray SSOTokenResponse::rawValue() const
{
    return Json(toJson()).serialize();
}

SSOTokenResponse SSOTokenResponse::fromJson(JsonReader& reader)
{
    SSOTokenResponse response;
    response.accessToken = reader.required<QString>("access_token");
    response.expiresIn = Seconds(reader.required<double>("expires_in"));
    response.idToken = reader.required<QString>("id_token");
    response.refreshToken = reader.required<QString>("refresh_token");
    return response;
}

Json::Object SSOTokenResponse::toJson() const
{
    return {
        {"access_token", accessToken},
        {"expires_in", expiresIn.count()},
        {"id_token", idToken},
        {"refresh_token", refreshToken},
    };
}

} // namespace parvelo
