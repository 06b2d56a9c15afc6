#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <QUrl>

namespace parvelo::net {

class Transfer;

/// Sends the request with the session's cookies and follows its redirects. Blocks the transfer's thread.
[[nodiscard]] Result<HttpResponse> fetch(HttpRequest request, Transfer& transfer);

/// Opens a new connection to the URL's host and closes it after the handshake. Blocks the transfer's thread.
[[nodiscard]] Result<void> shakeHands(const QUrl& url, Transfer& transfer);

} // namespace parvelo::net
