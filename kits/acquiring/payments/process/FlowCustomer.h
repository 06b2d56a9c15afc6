#pragma once

#include "kits/acquiring/api/payment/PaymentFlow.h"

#include <optional>

namespace parvelo::acquiring {

/// The customer that a flow of either kind names.
[[nodiscard]] std::optional<CustomerOptions> customerOptionsOf(const PaymentFlow& flow);

} // namespace parvelo::acquiring
