#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinatorResult.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Drives a purchase from the payment schedule to its end.
class ScheduleCoordinator final : public NavigationCoordinator<ScheduleCoordinatorResult> {
public:
    explicit ScheduleCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    const std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
