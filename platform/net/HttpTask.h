#pragma once

#include <optional>

namespace parvelo::net {

/// A handle on a running request, usable from any thread. Dropping it does not cancel the request.
class HttpTask {
public:
    virtual ~HttpTask() = default;

    /// Ends the request with the transport error `cancelled`, unless it has ended already.
    virtual void cancel() = 0;

    /// The status of the answer as soon as its head has arrived, even if the transfer of the body then fails.
    [[nodiscard]] virtual std::optional<int> statusCode() const = 0;
};

} // namespace parvelo::net
