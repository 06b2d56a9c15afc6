/*
 * Resolves a toggle through the strategy and turns a failure into an empty optional, after
 * deciding who should hear of it. The error is wrapped in a FeatureContextError, and the report
 * then asks that wrapper which kind lies beneath. Cache and strategy errors stay silent, a
 * resolution error is logged and sent to metrics, and the rest is only logged.
 */
#include "kits/reliability/toggles/ReliabilityKitContext.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/toggles/telemetry/SingleToggleParsingFailedParameters.h"

#include <utility>

namespace parvelo::reliability {

ReliabilityKitContext::ReliabilityKitContext(std::shared_ptr<IFeatureRepository> repo, OverridingStrategy strategy,
                                             std::shared_ptr<ILogger> logger, std::shared_ptr<IMetricsOutput> output)
    : m_repo(std::move(repo))
    , m_strategy(std::move(strategy))
    , m_logger(std::move(logger))
    , m_output(std::move(output))
{
}

std::optional<Feature<Json>> ReliabilityKitContext::resolve(const FeatureQuery& query) const
{
    const auto feature = m_strategy.resolve(query, m_repo->cache());
    if (!feature)
        report(FeatureContextError(FeatureContextErrorCode::failedResolveFeatureSync, feature.error()), query.id);
    return toOptional(feature);
}

void ReliabilityKitContext::report(const FeatureContextError& error, const QString& toggleId) const
{
    // A toggle that no source holds is the ordinary case.
    if (error.firstError<FeatureCacheError>() || error.firstError<ResolutionStrategyError>())
        return;

    const auto site = LogSite::named("log(underlyingError:code:description:)");
    // Takes, for example, the JsonError of a stored override that cannot be decoded: it is logged
    // with its details, but no metrics event goes out.
    if (!error.firstError<FeatureResolutionError>()) {
        m_logger->logError(error, reliabilityKitTag, site);
        return;
    }
    m_logger->log({"failed to parse toggles JSON from API"}, Log::Level::error, reliabilityKitTag,
                  LogMetadata{{"toggleId", toggleId}}, site);
    m_output->log(SingleToggleParsingFailedParameters{toggleId}.event());
}

} // namespace parvelo::reliability
