#pragma once

#include "ParveloSDK/Model/Order/BRKPaymentInfo.h"
#include "platform/core/Decimal.h"

#include <optional>
#include <vector>

namespace parvelo {

/// What the customer pays today: the exact amount of the part with the lowest `no`, the earliest
/// listed among equals. Whatever shows or charges that amount takes it from here, so the two agree.
/// Nothing when there are no parts or that part's amount is not a number.
[[nodiscard]] std::optional<Decimal> firstPaymentAmount(const std::vector<BRKPaymentInfo>& parts);

} // namespace parvelo
