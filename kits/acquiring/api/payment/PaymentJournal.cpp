#include "kits/acquiring/api/payment/PaymentJournal.h"

namespace parvelo::acquiring {

namespace {

/// Covers the signing before the transport's clock starts, and the bytes that are still on their way at its deadline.
constexpr Seconds payingWindowSlack{5};

} // namespace

Seconds payingWindow(Seconds requestTimeout)
{
    return requestTimeout + payingWindowSlack;
}

ErrorInfo PaymentNotNotedError::errorInfo() const
{
    return {
        .domain = "PaymentNotNotedError",
        .code = 1,
        .localizedDescription = "The payment " + paymentId + " could not be noted: " + cause.localizedDescription(),
        .underlying = cause,
    };
}

} // namespace parvelo::acquiring
