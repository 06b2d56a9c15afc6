/*
 * Runs the demo in two steps: a screen where an outcome is chosen, then the schedule workflow in a
 * navigation controller of its own. The outcome reaches that workflow through the shared
 * `demoFlowService`, not as an argument, and the workflow's result becomes the demo's own.
 */
#include "ParveloSDK/Workflows/Demo/DemoCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"
#include "ParveloSDK/Workflows/Demo/DemoViewController.h"
#include "platform/core/Lifetime.h"

#include <optional>
#include <utility>

namespace parvelo {

DemoCoordinator::DemoCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> DemoCoordinator::viewController()
{
    const auto screen = std::make_shared<DemoViewController>();
    screen->navigation = {
        .onStartDemoFlow = ifAlive(weak_from_this(), [this](DemoFlowState state) { startDemoFlow(state); }),
        .onClose = ifAlive(weak_from_this(), [this] { finish(std::nullopt); }),
    };
    return screen;
}

void DemoCoordinator::startDemoFlow(DemoFlowState state)
{
    // Stored before the schedule coordinator is even created, so the purchase cannot begin under
    // an earlier choice.
    m_di->demoFlowService()->setDemoFlow(state);

    // Captures a bare `this`, which holds only because `ifAlive` guards the closure where it is
    // passed on below.
    const auto completion = [this](std::optional<ScheduleCoordinatorResult> result) { finish(result); };
    navigation().startNavigation(std::make_shared<ScheduleCoordinator>(m_di),
                                 std::make_shared<GlobalNavigationController>(), true,
                                 ifAlive(weak_from_this(), completion));
}

} // namespace parvelo
