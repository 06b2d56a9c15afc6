#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"

namespace parvelo::acquiring {

/// True for the states in which a payment stays: paid, cancelled, rejected or expired. The polling stops at them.
[[nodiscard]] bool isFinal(PaymentStatus status);

/// True for the states from which the payment may still take or move money: neither final nor with its money handed
/// back in full. A polling that gives up on such a state leaves the payment unsettled rather than failed.
[[nodiscard]] bool isUnsettled(PaymentStatus status);

} // namespace parvelo::acquiring
