#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"

#include <variant>

namespace parvelo {

/// The scoring has approved this order, which is ready for payment.
struct ScoringSuccess {
    OrderStatus orderStatus;
};

/// The ends of the personal-data step that lead to no payment. Where an end has a sheet, it has been shown.
enum class ScoringOutcome {
    userCanceledScoring,
    scoringRejected,
    orderCancelled,
    terminalError,
    authorizationRevoked,
    prematurelyPaid,
};

using StandaloneScoringResult = std::variant<ScoringSuccess, ScoringOutcome>;

} // namespace parvelo
