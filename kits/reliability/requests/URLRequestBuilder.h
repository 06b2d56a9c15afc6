#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"

namespace parvelo::reliability {

struct URLRequestBuilder {
    /// Fails when the base address does not parse.
    [[nodiscard]] static Result<net::HttpRequest> build(const HTTPRequest& request);
};

} // namespace parvelo::reliability
