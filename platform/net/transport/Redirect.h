#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace parvelo::net {

/// Whether the answer sends the client on to another address.
[[nodiscard]] bool isRedirect(const HttpResponse& response);

/// The request that follows a redirect. Fails, as an answer that cannot be used, for an address that is unreadable or
/// not `isSecureWebUrl`, and for one in another origin where the request would keep its body (307 and 308): a body
/// goes only to its own origin.
[[nodiscard]] Result<HttpRequest> redirected(HttpRequest request, const HttpResponse& redirect);

} // namespace parvelo::net
