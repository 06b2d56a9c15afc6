/*
 * Describes the failure of a payment whose money went back, naming its state by the wire name.
 */
#include "kits/acquiring/payments/status/MoneyReturnedError.h"

namespace parvelo::acquiring {

ErrorInfo MoneyReturnedError::errorInfo() const
{
    return {
        .domain = "MoneyReturnedError",
        .code = 1,
        .localizedDescription = "The acquirer has handed the payment's money back (" + wireName(status) + ")",
    };
}

} // namespace parvelo::acquiring
