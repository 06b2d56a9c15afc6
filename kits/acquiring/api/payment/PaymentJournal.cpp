#include "kits/acquiring/api/payment/PaymentJournal.h"

namespace parvelo::acquiring {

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
