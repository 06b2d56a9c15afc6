#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Workflows/Scoring/StandaloneScoringResult.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// The personal-data step for a customer who is already signed in.
class ScoringStandaloneCoordinator final : public NavigationCoordinator<StandaloneScoringResult> {
public:
    ScoringStandaloneCoordinator(OrderStatus orderStatus, std::shared_ptr<CommonDIContext> di);

private:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

    OrderStatus m_orderStatus;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
