#pragma once

#include "kits/acquiring/api/request/NetworkRequest.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"

#include <chrono>

namespace parvelo::acquiring {

/// Turns the description of a call into what goes on the wire.
class KorvoCoreURLRequestBuilder {
public:
    using Error = RequestBuildingError;

    /// How long a server may stay silent; the session's total deadline applies as well.
    static constexpr std::chrono::seconds timeout{60};

    [[nodiscard]] static Result<net::HttpRequest, Error> build(const NetworkRequest& request);
};

} // namespace parvelo::acquiring
