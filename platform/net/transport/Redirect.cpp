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

/// The server has read the request by the time it redirects, so a redirect that cannot be followed is an answer that
/// cannot be used, and never one of the failures of a request that did not leave.
std::unexpected<TransportError> unfollowable(const char* reason)
{
    return std::unexpected(TransportError{TransportErrorCode::badServerResponse, reason});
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
        return unfollowable("The redirect's address is unreadable");
    if (!isSecureWebUrl(*target))
        return unfollowable("The redirect leaves https, or names a user or password");

    if (continuesAsGet(request.method, redirect.statusCode))
        turnIntoGet(request);
    if (originOf(*target) != originOf(request.url)) {
        // A body holds what only its first addressee may read: a refresh token, a customer's name.
        if (request.body)
            return unfollowable("The redirect would carry the body to another origin");
        for (const char* name : {"Authorization", "Cookie", "Host"})
            request.headers.remove(name);
    }
    request.url = *target;
    return request;
}

} // namespace parvelo::net
