#pragma once

#include "platform/core/TransportError.h"

#include <QUrl>

namespace parvelo::net {

/// The transport error for a `CURLcode` that a request to the URL ended with.
[[nodiscard]] TransportError curlFailure(int curlCode, const QUrl& url);

} // namespace parvelo::net
