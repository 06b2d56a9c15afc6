#include "platform/net/transport/Fetch.h"

#include "platform/core/TransportError.h"
#include "platform/core/Url.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/time/Clock.h"
#include "platform/net/Origin.h"
#include "platform/net/transport/Exchange.h"
#include "platform/net/transport/Redirect.h"
#include "platform/net/transport/SessionContext.h"
#include "platform/net/transport/Transfer.h"

#include <algorithm>
#include <utility>

namespace parvelo::net {

namespace {

constexpr int mostRedirects = 16;

bool isToken(const QString& text)
{
    const auto isTokenCharacter = [](QChar character) {
        return character > ' ' && character <= '~' && character != ':';
    };
    return !text.isEmpty() && std::ranges::all_of(text, isTokenCharacter);
}

/// A line break would let a value from outside add fields, or a whole request, of its own.
bool isSafeField(const HttpHeaders::Field& field)
{
    return isToken(field.name) && !field.value.contains('\r') && !field.value.contains('\n')
           && !field.value.contains('\0');
}

Result<void> validate(const HttpRequest& request)
{
    const QString scheme = request.url.scheme();
    if (!request.url.isValid())
        return std::unexpected(TransportError{TransportErrorCode::badURL});
    if ((scheme != "https" && scheme != "http") || request.url.host().isEmpty())
        return std::unexpected(TransportError{TransportErrorCode::unsupportedURL});
    if (!isSecureWebUrl(request.url))
        return std::unexpected(TransportError{TransportErrorCode::appTransportSecurityRequiresSecureConnection});
    if (!isToken(request.method) || !std::ranges::all_of(request.headers.fields(), isSafeField))
        return std::unexpected(TransportError{TransportErrorCode::badURL, "Malformed method or header field"});
    return {};
}

/// The failure of a request to `url`, which names that address unless it names another already.
Error failureAt(const Error& error, const QUrl& url)
{
    const auto* transport = error.as<TransportError>();
    if (!transport || !transport->url.isEmpty())
        return error;
    TransportError named = *transport;
    named.url = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return named;
}

QString defaultUserAgent()
{
    const auto host = HostApplication::current().get();
    return percentEncoded(host->name()) + '/' + percentEncoded(host->version().value_or("0"));
}

HttpRequest withSessionHeaders(HttpRequest request, const CookieStore* cookieStore)
{
    if (!request.headers.contains("User-Agent"))
        request.headers.add("User-Agent", defaultUserAgent());
    if (cookieStore && !request.headers.contains("Cookie")) {
        if (const auto cookies = cookieStore->cookiesFor(request.url); !cookies.empty())
            request.headers.add("Cookie", cookieHeaderValue(cookies));
    }
    return request;
}

void keepCookies(const HttpResponse& response, CookieStore& cookieStore)
{
    for (const QString& setCookie : response.headers.values("Set-Cookie")) {
        if (const auto cookie = HttpCookie::parse(setCookie, response.url, Clock::current()->now()))
            cookieStore.setCookie(*cookie);
    }
}

Result<HttpResponse> fetchOnce(const HttpRequest& bareRequest, Transfer& transfer)
{
    SessionContext& session = transfer.session();
    CookieStore* cookieStore = session.configuration.cookieStore.get();
    const HttpRequest request = withSessionHeaders(bareRequest, cookieStore);
    if (const auto valid = validate(request); !valid)
        return std::unexpected(valid.error());

    const QString origin = originOf(request.url);
    Exchange exchange(request, Exchange::Extent::wholeRequest, transfer);
    std::unique_ptr<Connection> connection = session.connections.take(origin);
    if (const auto ran = connection->run(exchange, transfer); !ran)
        return std::unexpected(ran.error());
    session.connections.giveBack(origin, std::move(connection));

    HttpResponse response = exchange.response();
    if (cookieStore)
        keepCookies(response, *cookieStore);
    return response;
}

} // namespace

Result<HttpResponse> fetch(HttpRequest request, Transfer& transfer)
{
    for (int redirects = 0; redirects <= mostRedirects; ++redirects) {
        Result<HttpResponse> response = fetchOnce(request, transfer);
        if (!response)
            return std::unexpected(failureAt(response.error(), request.url));
        if (!isRedirect(*response))
            return response;

        transfer.noteStatusCode(std::nullopt);
        const QUrl from = request.url;
        Result<HttpRequest> next = redirected(std::move(request), *response);
        if (!next)
            return std::unexpected(failureAt(next.error(), from));
        request = *std::move(next);
    }
    return std::unexpected(failureAt(TransportError{TransportErrorCode::httpTooManyRedirects}, request.url));
}

Result<void> shakeHands(const QUrl& url, Transfer& transfer)
{
    const HttpRequest request{.url = url};
    if (auto valid = validate(request); !valid)
        return std::unexpected(failureAt(valid.error(), url));

    Exchange exchange(request, Exchange::Extent::handshakeOnly, transfer);
    if (auto shaken = Connection().run(exchange, transfer); !shaken)
        return std::unexpected(failureAt(shaken.error(), url));
    return {};
}

} // namespace parvelo::net
