#pragma once

#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Navigation/Coordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Tells the customer that the order is rejected and what can be done about it. Opening an address leaves it on screen.
class ScoringRejectedCoordinator final : public ModalCoordinator<NoResult> {
public:
    ScoringRejectedCoordinator(ScoringRejectedParams params, std::shared_ptr<CommonDIContext> di);

private:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
    void closeSDK();

    ScoringRejectedParams m_params;
    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
