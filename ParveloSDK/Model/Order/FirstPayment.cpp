#include "ParveloSDK/Model/Order/FirstPayment.h"

#include <algorithm>

namespace parvelo {

std::optional<Decimal> firstPaymentAmount(const std::vector<BRKPaymentInfo>& parts)
{
    const auto first = std::ranges::min_element(parts, {}, &BRKPaymentInfo::no);
    if (first == parts.end()) {
        return std::nullopt;
    }
    return Decimal::parse(first->amountStr);
}

} // namespace parvelo
