#include "ParveloSDK/Services/Backend/BRKRequest.h"

#include <chrono>

namespace parvelo {

namespace {

constexpr char authorizationHeader[] = "Authorization";
constexpr char userAgentHeader[] = "User-Agent";
constexpr char userAgentPrefix[] = "sdk_iOS_";
constexpr std::chrono::seconds requestTimeout{60};

} // namespace

WireNames<ParveloHTTPMethod> wireNames(ParveloHTTPMethod)
{
    return {{ParveloHTTPMethod::get, "get"}, {ParveloHTTPMethod::post, "post"}};
}

net::HttpHeaders BRKRequest::jsonHeaders()
{
    return {{"Content-Type", "application/json"}};
}

net::HttpRequest BRKRequest::httpRequest(const QUrl& baseUrl, const QString& sdkVersion,
                                         const std::optional<SessionManagerAuthData>& authData) const
{
    net::HttpRequest request{
        .url = endpointUrl(baseUrl, url),
        .method = wireName(method).toUpper(),
        .headers = headers,
        .timeout = requestTimeout,
    };
    if (authData) {
        request.headers.set(authorizationHeader, "Bearer " + authData->accessToken);
    }
    request.headers.set(userAgentHeader, userAgentPrefix + sdkVersion);
    if (body) {
        request.body = *body;
    }
    return request;
}

} // namespace parvelo
