#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace parvelo::pinning {

class IHTTPPublicKeyPinningService;

namespace untrusted {

/// Asks the user. The answer covers every host, until some check passes again.
struct Interactive {
    using Decision = std::function<void(bool shouldContinue)>;

    /// Called on a background queue; it may decide on any thread, at any later time.
    std::function<void(IHTTPPublicKeyPinningService& service, const QString& host, Decision decide)> askUser;
};

/// Leaves the connection to the system's own check.
struct Continue {};

/// Hangs up.
struct Break {};

} // namespace untrusted

/// What becomes of a connection whose keys match no pin even after the list has been refreshed.
using SSLUntrustedConnectionPolicy = std::variant<untrusted::Interactive, untrusted::Continue, untrusted::Break>;

} // namespace parvelo::pinning
