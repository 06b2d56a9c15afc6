#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"

namespace parvelo::acquiring {

/// True for the states in which a payment stays: paid, cancelled, rejected or expired. The polling stops at them.
[[nodiscard]] bool isFinal(PaymentStatus status);

} // namespace parvelo::acquiring
