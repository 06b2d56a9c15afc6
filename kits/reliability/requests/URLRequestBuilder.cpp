/*
 * Translates the kit's request into the one that the HTTP session sends. The address comes first,
 * as only a bad base address stops the build, then the body and at last the headers.
 */
#include "kits/reliability/requests/URLRequestBuilder.h"

#include "platform/core/Overloaded.h"
#include "platform/core/TransportError.h"
#include "platform/core/Url.h"

#include <chrono>

namespace parvelo::reliability {

namespace {

// The map is ordered by name, so equal fields give the same order of items whatever order they
// were added in.
QueryItems itemsOf(const HTTPRequest::Fields& fields)
{
    QueryItems items;
    for (const auto& [name, value] : fields)
        items.push_back({name, value});
    return items;
}

void setBody(net::HttpRequest& request, const HTTPRequest::Body& body)
{
    const Overloaded write{
        [&](const QString& raw) { request.body = raw.toUtf8(); },
        [&](const QByteArray& binary) { request.body = binary; },
        [&](const HTTPRequest::Fields& fields) {
            request.body = encodeForm(itemsOf(fields));
            // Only a form names its content type; for text and bytes that is left to the request's
            // own headers.
            request.headers.set("Content-Type", "application/x-www-form-urlencoded");
        },
    };
    std::visit(write, body);
}

} // namespace

Result<net::HttpRequest> URLRequestBuilder::build(const HTTPRequest& request)
{
    const auto base = parseUrl(request.baseUrl);
    if (!base)
        return std::unexpected(TransportError{TransportErrorCode::badURL});

    const QUrl address = request.path ? appendingPathComponent(*base, *request.path) : *base;
    // The timeout is rounded up, so 0.0004 s becomes 1 ms and not 0.
    net::HttpRequest built{
        .url = appendingQueryItems(address, itemsOf(request.queryParameters)),
        .method = wireName(request.method),
        .timeout = std::chrono::ceil<std::chrono::milliseconds>(request.timeoutIntreval),
    };
    if (request.body)
        setBody(built, *request.body);
    // The headers follow the body so that a Content-Type of the request is set after the one for
    // forms.
    for (const auto& [name, value] : request.headers)
        built.headers.set(name, value);
    return built;
}

} // namespace parvelo::reliability
