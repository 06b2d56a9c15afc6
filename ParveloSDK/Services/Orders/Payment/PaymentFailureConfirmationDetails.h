#pragma once

#include "ParveloSDK/Model/Order/BRKOrderStage.h"
#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"

#include <cstdint>
#include <optional>

namespace parvelo {

/// What the customer may do after a payment that failed.
struct PaymentFailureConfirmationDetails {
    enum class Result { rejected, fillFailed, alreadyPaid, paymentPending, cancelled, tryToPayAgain };

    Result result = Result::fillFailed;
    /// None when the report did not get through.
    std::optional<BRKOrderStage> stage;
    std::optional<std::int64_t> paymentAttemptNumber;
    /// Goes with `rejected`.
    ScoringRejectedParams rejection;
    /// Goes with `fillFailed`, unless the backend answered with a stage that makes no sense here.
    std::optional<BRKOrderServiceError> error;
};

} // namespace parvelo
