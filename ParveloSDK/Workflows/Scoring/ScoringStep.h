#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/CommonCoordinatorAny.h"
#include "ParveloSDK/Workflows/Scoring/StandaloneScoringResult.h"

#include <functional>
#include <memory>

namespace parvelo {

class CommonDIContext;

using ScoringStepCompletion = std::function<void(const StandaloneScoringResult&)>;

/// The personal-data screen, with its sheets and the contract started in the name of `coordinator`. The completion is
/// called only while the coordinator lives, so it may capture it as `this`.
[[nodiscard]] std::shared_ptr<ui::ViewController>
makeScoringStep(const std::weak_ptr<CommonCoordinatorAny>& coordinator, const OrderStatus& orderStatus,
                const std::shared_ptr<CommonDIContext>& di, const ScoringStepCompletion& completion);

} // namespace parvelo
