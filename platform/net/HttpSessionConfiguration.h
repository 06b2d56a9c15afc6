#pragma once

#include "platform/net/cookies/CookieStore.h"

#include <chrono>
#include <memory>

namespace parvelo::net {

/// The deadlines run on real time, as the servers do, not on the replaceable clock.
struct HttpSessionConfiguration {
    /// None neither sends nor keeps cookies.
    std::shared_ptr<CookieStore> cookieStore;

    /// How long a request may go on without a byte moving.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);

    /// How long a request may take in all, redirects included: as long as a customer will wait for an answer.
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(40);

    /// With the process-wide cookie store.
    [[nodiscard]] static HttpSessionConfiguration standard();

    /// With a new cookie store of its own.
    [[nodiscard]] static HttpSessionConfiguration ephemeral();
};

} // namespace parvelo::net
