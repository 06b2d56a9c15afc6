#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/Error.h"

namespace parvelo::acquiring {

/// The acquirer has handed the payment's money back in full: it reversed or refunded it. The payment has failed, as
/// its own end and not as a polling that gave up.
struct MoneyReturnedError {
    PaymentStatus status = PaymentStatus::reversed;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::acquiring
