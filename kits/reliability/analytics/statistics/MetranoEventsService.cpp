/*
 * Takes an event through three steps: onto the serial queue, to the provider for the environment,
 * and back onto the queue to be numbered and stored. Each step holds the service weakly and copies
 * the event, since the caller's reference may be gone by then.
 */
#include "kits/reliability/analytics/statistics/MetranoEventsService.h"

#include "kits/reliability/analytics/statistics/MetranoEventServiceError.h"
#include "kits/reliability/analytics/statistics/MetricsSession.h"
#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo::reliability {

MetranoEventsService::MetranoEventsService(std::shared_ptr<IMetranoParametersProvider> clientParametersProvider,
                                           std::shared_ptr<IEventsStorage> storage, std::shared_ptr<ILogger> logger)
    : m_clientParametersProvider(std::move(clientParametersProvider))
    , m_storage(std::move(storage))
    , m_logger(std::move(logger))
{
}

void MetranoEventsService::log(const BasicEvent& event)
{
    m_queue.async(ifAlive(weak_from_this(), [this, event] { requestClientParameters(event); }));
}

void MetranoEventsService::requestClientParameters(const BasicEvent& event)
{
    m_clientParametersProvider->clientParameters(
        ifAlive(weak_from_this(), [this, event](const ReliabilityEnv& environment) {
            // The provider may answer on any thread, so the work returns to the queue that guards
            // `m_sequence`. Numbers therefore follow the order of the answers, not of the calls to
            // `log`.
            m_queue.async(ifAlive(weak_from_this(), [this, event, environment] { store(event, environment); }));
        }));
}

void MetranoEventsService::store(const BasicEvent& event, const ReliabilityEnv& environment)
{
    const auto metric = MetricsSession::ofProcess().metric(event, m_sequence, environment);
    if (!metric) {
        const MetranoEventServiceError error(MetranoEventServiceErrorCode::failedToLogEvent, metric.error());
        m_logger->logError(error, reliabilityKitTag, LogSite::named("log(event:)"));
        return;
    }
    m_storage->log(*metric);
    // Counted only after a metric was built, so an event that fails above leaves no gap. A failure
    // inside the storage isn't reported here and still uses up its number.
    ++m_sequence;
}

} // namespace parvelo::reliability
