#pragma once

namespace parvelo {

/// How a purchase ended. Whatever sheet goes with the outcome has been shown by then.
enum class ScheduleCoordinatorResult {
    /// The order's first part was paid in this flow.
    success,
    /// A payment was made or left in progress, and its outcome is not final.
    paymentPending,
    scoringRejected,
    userClosed,
    /// A terminal error, or one that the customer did not retry.
    error,
    orderCancelled,
    /// The customer closed the bank's page of 3-D Secure, which left the order open.
    bankPageClosed,
    /// The partner's configuration has the service switched off.
    sdkUnavailable,
    paymentFailed,
    /// The order turned out to be paid already.
    prematurelyPaid,
};

} // namespace parvelo
