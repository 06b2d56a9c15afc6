/*
 * Ties a coordinator to its host: attach stores the host and the finish callback, which navigation
 * and reportFinish then use.
 */
#include "ParveloSDK/Navigation/CommonCoordinatorAny.h"

#include "platform/core/Callback.h"
#include "platform/core/ProgrammingError.h"

#include <utility>

namespace parvelo {

CommonCoordinatorAny::CommonCoordinatorAny(bool keepsHostAlive)
    : m_keepsHostAlive(keepsHostAlive)
{
}

CoordinatorNavigation CommonCoordinatorAny::navigation() const
{
    if (m_phase == Phase::created)
        programmingError("This coordinator has not been started");
    // A dropped coordinator gets past the check too; the host refuses its starts by the phase of
    // the starter passed here.
    return {m_navigation.lock(), shared_from_this()};
}

std::shared_ptr<ui::ViewController> CommonCoordinatorAny::viewController()
{
    programmingError("This coordinator didn't define a viewController");
}

void CommonCoordinatorAny::reportFinish(const std::any& result)
{
    // The finish drops the frame that owns this coordinator.
    const auto self = weak_from_this().lock();
    callOnce(m_finishImplementation, result);
}

void CommonCoordinatorAny::attach(const std::shared_ptr<AdaptiveNavigation>& host,
                                  FinishImplementation finishImplementation)
{
    m_phase = Phase::started;
    m_navigation = host;
    // For a navigation coordinator this closes an ownership cycle of host, frame and coordinator,
    // which lasts until the host drops the frame.
    m_retainedNavigation = m_keepsHostAlive ? host : nullptr;
    m_finishImplementation = std::move(finishImplementation);
}

} // namespace parvelo
