#pragma once

#include "ParveloSDK/Model/Order/BRKOrderStage.h"
#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"

#include <optional>

namespace parvelo {

enum class PaymentConfirmationResult {
    rejected,
    confirmationSuccess,
    /// The money has been taken, but the backend has not confirmed the order yet.
    confirmationPending,
    orderCancelled,
};

/// What the backend made of a payment that went through.
struct PaymentConfirmationDetails {
    PaymentConfirmationResult result = PaymentConfirmationResult::confirmationPending;
    /// None when the order never reached a final stage.
    std::optional<BRKOrderStage> stage;
    /// Goes with `rejected`.
    ScoringRejectedParams rejection;
};

} // namespace parvelo
