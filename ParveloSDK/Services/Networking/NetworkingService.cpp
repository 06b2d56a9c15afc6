#include "ParveloSDK/Services/Networking/NetworkingService.h"

#include "kits/reliability/logging/BrenmarLogger.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

constexpr char ssoCookieMark[] = "SSO";

net::HttpSessionConfiguration sessionConfiguration(Seconds requestTimeout)
{
    auto configuration = net::HttpSessionConfiguration::standard();
    configuration.totalTimeout = std::chrono::ceil<std::chrono::milliseconds>(clampedDelay(requestTimeout));
    return configuration;
}

void logFailure(const QUrl& url)
{
    using namespace reliability;
    const QString endpoint = url.isEmpty() ? "undefined endpoint" : url.adjusted(QUrl::StripTrailingSlash).fileName();
    const QString message = "❌ request for " + endpoint + " failed";
    BrenmarLogger::shared()->log({message}, Log::Level::info, Log::networkTag);
}

} // namespace

NetworkingService::NetworkingService(std::shared_ptr<net::ChallengeHandler> httpPublicKeyPinningService,
                                     Seconds requestTimeout)
    : m_session(std::make_shared<net::HttpSession>(sessionConfiguration(requestTimeout),
                                                   std::move(httpPublicKeyPinningService)))
{
}

std::shared_ptr<net::IHttpSession> NetworkingService::urlSession() const
{
    return m_session;
}

void NetworkingService::request(net::HttpRequest request, Completion<NetworkingResponse> completion)
{
    auto logAndAnswer = [url = request.url, completion = std::move(completion)](Result<NetworkingResponse> result) {
        if (!result) {
            logFailure(url);
        }
        completion(std::move(result));
    };
    m_session->send(std::move(request), std::move(logAndAnswer));
}

void NetworkingService::removeSSOCookies()
{
    net::CookieStore& store = *m_session->configuration().cookieStore;
    for (const net::HttpCookie& cookie : store.cookies()) {
        if (cookie.name.contains(ssoCookieMark)) {
            store.deleteCookie(cookie);
        }
    }
}

} // namespace parvelo
