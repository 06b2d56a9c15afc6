#include "platform/net/transport/Redirect.h"

#include "platform/core/TransportError.h"
#include "platform/core/Url.h"
#include "platform/net/Origin.h"

#include <algorithm>
#include <array>

namespace parvelo::net {

namespace {

constexpr int movedPermanently = 301;
constexpr int found = 302;
constexpr int seeOther = 303;
constexpr int temporaryRedirect = 307;
constexpr int permanentRedirect = 308;
constexpr std::array redirectStatuses{movedPermanently, found, seeOther, temporaryRedirect, permanentRedirect};

bool continuesAsGet(const QString& method, int status)
{
    if (status == seeOther)
        return method != "HEAD";
    return method == "POST" && (status == movedPermanently || status == found);
}

void turnIntoGet(HttpRequest& request)
{
    request.method = "GET";
    request.body.reset();
    for (const char* name : {"Content-Type", "Content-Length", "Content-Encoding"})
        request.headers.remove(name);
}

} // namespace

bool isRedirect(const HttpResponse& response)
{
    return std::ranges::count(redirectStatuses, response.statusCode) > 0 && response.headers.contains("Location");
}

Result<HttpRequest> redirected(HttpRequest request, const HttpResponse& redirect)
{
    const std::optional<QUrl> target = parseUrl(redirect.headers.values("Location").value(0), request.url);
    if (!target)
        return std::unexpected(TransportError{TransportErrorCode::badURL});
    if (request.url.scheme() == "https" && target->scheme() == "http")
        return std::unexpected(TransportError{TransportErrorCode::appTransportSecurityRequiresSecureConnection});

    if (continuesAsGet(request.method, redirect.statusCode))
        turnIntoGet(request);
    if (originOf(*target) != originOf(request.url)) {
        // A body holds what only its first addressee may read: a refresh token, a customer's name. The server has
        // read the request, so this counts as an unusable answer, not as a request that never left.
        if (request.body)
            return std::unexpected(
                TransportError{TransportErrorCode::badServerResponse, "Refused to send the body on to another origin"});
        for (const char* name : {"Authorization", "Cookie", "Host"})
            request.headers.remove(name);
    }
    request.url = *target;
    return request;
}

} // namespace parvelo::net
