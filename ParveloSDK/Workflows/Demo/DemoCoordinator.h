#pragma once

#include "ParveloSDK/Model/DemoFlowState.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinator.h"

#include <memory>

namespace parvelo {

class CommonDIContext;

/// Lets the tester choose a scripted outcome, then runs the ordinary purchase towards it.
class DemoCoordinator : public NavigationCoordinator<ScheduleCoordinatorResult> {
public:
    explicit DemoCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    void startDemoFlow(DemoFlowState state);

    std::shared_ptr<CommonDIContext> m_di;
};

} // namespace parvelo
