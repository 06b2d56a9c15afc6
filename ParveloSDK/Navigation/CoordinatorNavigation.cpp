/*
 * Passes each call on to the host and stamps starts with the starter, by which the host turns away
 * those of a dropped coordinator.
 */
#include "ParveloSDK/Navigation/CoordinatorNavigation.h"

#include <utility>

namespace parvelo {

CoordinatorNavigation::CoordinatorNavigation(std::shared_ptr<AdaptiveNavigation> host,
                                             std::shared_ptr<const CommonCoordinatorAny> starter)
    : m_host(std::move(host))
    , m_starter(std::move(starter))
{
}

void CoordinatorNavigation::start(StartRequest request)
{
    // The requests built by startModal and startNavigation leave this empty.
    request.starter = m_starter;
    // With no host the request is discarded and its completion is not called.
    if (m_host)
        m_host->start(std::move(request));
}

void CoordinatorNavigation::holdFinishedScreens(std::function<void()> close)
{
    if (m_host)
        m_host->holdFinishedScreens(std::move(close));
}

void CoordinatorNavigation::revealHeldScreens()
{
    if (m_host)
        m_host->revealHeldScreens();
}

void CoordinatorNavigation::sayOnHeldScreens(const QString& words)
{
    if (m_host)
        m_host->sayOnHeldScreens(words);
}

} // namespace parvelo
