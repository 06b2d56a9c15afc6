#pragma once

#include "platform/core/WireName.h"

namespace parvelo::acquiring {

/// What kind of thing a receipt line sells.
enum class PaymentObject {
    excise,
    job,
    service,
    gamblingBet,
    gamblingPrize,
    lottery,
    lotteryPrize,
    intellectualActivity,
    payment,
    agentCommission,
    composite,
    another,
};

[[nodiscard]] WireNames<PaymentObject> wireNames(PaymentObject);

} // namespace parvelo::acquiring
