/*
 * Fans events out to several analytics systems over one serial queue. logEvent only queues the
 * work, and deliver then decides for each system whether it gets the event. The object has to be
 * owned by a shared pointer, as create ensures, because queued work keeps it alive through
 * shared_from_this.
 */
#include "kits/reliability/analytics/Analytics.h"

#include <utility>

namespace parvelo::reliability {

std::shared_ptr<Analytics> Analytics::create(Systems systems, SamplingStrategy samplingStrategy,
                                             Toggle<bool> isEnabledLogsSampling)
{
    // make_shared cannot reach the private constructor.
    const std::shared_ptr<Analytics> analytics(
        new Analytics(std::move(systems), std::move(samplingStrategy), std::move(isEnabledLogsSampling)));
    // Waits until the shared pointer exists, which is not yet so in the constructor.
    for (const auto& system : analytics->m_analyticsSystems)
        system->setAnalytics(analytics);
    return analytics;
}

Analytics::Analytics(Systems systems, SamplingStrategy samplingStrategy, Toggle<bool> isEnabledLogsSampling)
    : m_analyticsSystems(std::move(systems))
    , m_samplingStrategy(std::move(samplingStrategy))
    , m_isEnabledLogsSampling(std::move(isEnabledLogsSampling))
{
}

void Analytics::logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters)
{
    // Name and parameters are copied, since the caller's references may be gone when the block
    // runs.
    m_analyticsQueue.async([self = shared_from_this(), name, parameters] { self->deliver(name, parameters); });
}

void Analytics::deliver(const QString& name, const std::optional<AnalyticsParameters>& parameters) const
{
    for (const auto& system : m_analyticsSystems) {
        // The toggle is read at each delivery, and while it is off the strategy is not asked.
        const bool isSampledOut =
            m_isEnabledLogsSampling.wrappedValue() && !m_samplingStrategy.shouldSend(name, parameters, *system);
        if (!isSampledOut && !system->isTrackingSystem())
            system->logEvent(name, parameters);
    }
}

} // namespace parvelo::reliability
