/*
 * Makes the errors of a refused note: one for a journal whose owner is gone, and one that wraps
 * any refusal together with the payment's id.
 */
#include "kits/acquiring/api/payment/PaymentJournal.h"

namespace parvelo::acquiring {

Error journalGone()
{
    return Error("PaymentJournal", 1, "the payment's owner has let its journal go");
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
