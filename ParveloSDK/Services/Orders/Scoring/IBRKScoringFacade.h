#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Order/ScoringForm.h"
#include "ParveloSDK/Services/Orders/Scoring/BRKScoringFacadeError.h"
#include "platform/core/Result.h"

#include <QString>

#include <optional>

namespace parvelo {

struct BRKScoringFacadeSuccess {
    enum class Outcome {
        /// The customer may pay.
        success,
        paid,
        rejected,
        canceled,
    };

    OrderStatus orderStatus;
    Outcome outcome = Outcome::success;
};

using ScoringResult = Result<BRKScoringFacadeSuccess, BRKScoringFacadeError>;
using ScoringCompletion = Completion<BRKScoringFacadeSuccess, BRKScoringFacadeError>;

/// Follows an order through scoring until the backend has decided, however long that takes; releasing
/// the facade stops it. Main queue only. A call made while another is in progress is never answered.
class IBRKScoringFacade {
public:
    virtual ~IBRKScoringFacade() = default;

    virtual void sendScoringForm(const QString& orderId, const ScoringForm& form,
                                 const std::optional<QString>& juicySessionId, ScoringCompletion completion) = 0;
    /// For an order whose scoring is already under way.
    virtual void resumeOrder(const QString& orderId, ScoringCompletion completion) = 0;
};

} // namespace parvelo
