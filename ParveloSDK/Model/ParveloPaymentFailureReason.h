#pragma once

namespace parvelo {

/// Why a purchase ended in `failure`: the reason that its line in the console names, so that your app can tell the
/// customer what became of the order.
enum class ParveloPaymentFailureReason {
    /// `start()` started nothing: a mistake in the settings, the configuration or the call, which the console names.
    startRefused,
    /// An error screen ended the purchase: one that cannot be retried, or one that the customer did not retry.
    error,
    /// The first payment was declined or could not be made; no money was taken for it.
    paymentFailed,
    /// The customer's application was refused; no payment was tried.
    scoringRejected,
    /// The order backend has cancelled the order.
    orderCancelled,
    /// The customer closed the bank's 3-D Secure page, and the acquirer had no result of it. The order stays open and
    /// can be started again, which first settles what became of that payment.
    bankPageClosed,
    /// Your partner's remote configuration has the service switched off.
    sdkUnavailable,
    /// The customer closed the purchase on a later screen, after leaving the last error screen without going on from
    /// it.
    closedAfterAnError,
};

} // namespace parvelo
