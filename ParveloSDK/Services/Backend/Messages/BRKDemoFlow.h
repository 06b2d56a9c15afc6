#pragma once

#include "platform/core/WireName.h"

namespace parvelo {

/// The outcome that a create or a fill asks the backend to play in the demo flow.
enum class BRKDemoFlow {
    paymentSuccess,
    /// Only a fill may ask for it.
    pendingPayment,
    paymentFail,
    reject,
};

[[nodiscard]] WireNames<BRKDemoFlow> wireNames(BRKDemoFlow);

} // namespace parvelo
