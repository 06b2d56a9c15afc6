#pragma once

#include "platform/core/Error.h"
#include "platform/core/time/Seconds.h"

#include <QString>

namespace parvelo::acquiring {

/// A request that could pay was sent, and its answer was lost: the acquirer may have acted on it, or not yet.
struct LostPaymentAnswer {
    QString paymentId;
    /// How the answer was lost.
    Error cause;
    /// Until when, on the clock's uptime, the request may still reach the acquirer: its paying window from the moment
    /// it went, as the journal noted it.
    Seconds mayArriveUntil;
};

/// Whether a failed request may have reached the acquirer, which may then have acted on it: the connection was lost,
/// the answer was cut, unreadable or late, or the server failed. Neither a refusal that the acquirer answered (in its
/// envelope, or by a status of the 4xx class) nor a request that never left is.
[[nodiscard]] bool mayHaveReachedTheAcquirer(const Error& failure);

/// The answer of a request that could pay was lost, and the acquirer had still not acted on it once the request's
/// deadline had passed: the payment took no money.
struct UnansweredPaymentError {
    Error cause;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::acquiring
