#include "ParveloSDK/Services/SSO/SSONetworkingService.h"

#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"
#include "platform/core/TransportError.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/core/encoding/Base64.h"

#include <chrono>

namespace parvelo {

namespace {

using Code = SSONetworkingServiceErrorCode;

constexpr std::chrono::seconds requestTimeout{60};

QString sessionCookieHeader(std::vector<net::HttpCookie> cookies)
{
    std::erase_if(cookies, [](const net::HttpCookie& cookie) {
        return cookie.name != "SSO_SESSION" && cookie.name != "SSO_SESSION_STATE";
    });
    return net::cookieHeaderValue(cookies);
}

/// The SDK is a public client, so there is no password after the colon.
QString basicAuthorization(const QString& clientId)
{
    return "Basic " + encodeBase64(clientId.toUtf8() + ':');
}

ISSONetworkingService::TokenResult readTokens(const Result<NetworkingResponse>& response)
{
    if (!response) {
        return std::unexpected(SSONetworkingServiceError(Code::networking, response.error()));
    }
    if (!response->body) {
        return std::unexpected(SSONetworkingServiceError(Code::statusCode, std::nullopt, *response));
    }
    if (!response->isSuccessful()) {
        return std::unexpected(SSONetworkingServiceError(Code::ssoError, std::nullopt, *response));
    }
    return mapError(decodeJson<SSOTokenResponse>(*response->body), [&response](const JsonError& error) {
        return SSONetworkingServiceError(Code::jsonParsing, error, *response);
    });
}

} // namespace

SSONetworkingService::SSONetworkingService(QUrl baseUrl, std::shared_ptr<INetworkingService> networkingService,
                                           std::shared_ptr<IDeviceIDService> deviceIdService,
                                           std::shared_ptr<ISSOFingerprintService> fingerprintService,
                                           std::shared_ptr<IClientIdProvider> configService,
                                           std::shared_ptr<ISDKVersionService> sdkVersionService)
    : m_baseUrl(std::move(baseUrl))
    , m_networkingService(std::move(networkingService))
    , m_deviceIdService(std::move(deviceIdService))
    , m_fingerprintService(std::move(fingerprintService))
    , m_configService(std::move(configService))
    , m_sdkVersionService(std::move(sdkVersionService))
{
}

void SSONetworkingService::tokenByCode(const QString& code, const QString& codeVerifier,
                                       const std::vector<net::HttpCookie>& cookies, TokenCompletion completion)
{
    const QString clientId = m_configService->clientId();
    const QueryItems form{
        {"grant_type", "authorization_code"},
        {"code", code},
        {"code_verifier", codeVerifier},
        {"client_id", clientId},
        {"redirect_uri", ssoRedirectUri},
        {"vendor", vendor},
        {"client_version", m_sdkVersionService->sdkVersion()},
        {"device_id", m_deviceIdService->deviceId()},
        {"fingerprint", m_fingerprintService->fingerprint()},
    };
    net::HttpRequest request = makeRequest(clientId, form);
    request.headers.set("Cookie", sessionCookieHeader(cookies));
    send(std::move(request), std::move(completion));
}

void SSONetworkingService::tokenByRefreshToken(const QString& refreshToken, TokenCompletion completion)
{
    const QString clientId = m_configService->clientId();
    const QueryItems form{
        {"grant_type", "refresh_token"},
        {"refresh_token", refreshToken},
        {"client_id", clientId},
        {"device_id", m_deviceIdService->deviceId()},
        {"vendor", vendor},
        {"client_version", m_sdkVersionService->sdkVersion()},
        {"fingerprint", m_fingerprintService->fingerprint()},
    };
    send(makeRequest(clientId, form), std::move(completion));
}

net::HttpRequest SSONetworkingService::makeRequest(const QString& clientId, const QueryItems& form) const
{
    net::HttpRequest request{
        .url = appendingPathComponent(m_baseUrl, "token"),
        .method = "POST",
        // Written like a query: the server expects ":" and "/" unescaped.
        .body = encodeQuery(form).toUtf8(),
        .timeout = requestTimeout,
    };
    request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    request.headers.set("Authorization", basicAuthorization(clientId));
    return request;
}

void SSONetworkingService::send(net::HttpRequest request, TokenCompletion completion)
{
    const auto answer = [deliver = onMainQueue(std::move(completion))](const Result<NetworkingResponse>& response) {
        deliver(readTokens(response));
    };
    if (!isSecureWebUrl(request.url)) {
        answer(std::unexpected(TransportError{TransportErrorCode::badURL}));
        return;
    }
    m_networkingService->request(std::move(request), answer);
}

} // namespace parvelo
