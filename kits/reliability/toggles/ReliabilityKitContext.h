/*
 * Joins typed reads of a toggle to the untyped JSON that caches and strategies work with. The
 * templates build a FeatureQuery from the description, leave the work to code that is not a
 * template, and convert the value at the edge. Both are const because the registry shares contexts
 * as pointers to const; an override goes into the strategy's store, not into this object.
 */
#pragma once

#include "kits/reliability/logging/ILogger.h"
#include "kits/reliability/metrics/IMetricsOutput.h"
#include "kits/reliability/toggles/IFeatureRepository.h"
#include "kits/reliability/toggles/strategies/OverridingStrategy.h"

#include <memory>
#include <optional>

namespace parvelo::reliability {

/// All that a registered toggle is read through.
class ReliabilityKitContext {
public:
    ReliabilityKitContext(std::shared_ptr<IFeatureRepository> repo, OverridingStrategy strategy,
                          std::shared_ptr<ILogger> logger, std::shared_ptr<IMetricsOutput> output);

    /// Never fails: whatever goes wrong, the default is the answer.
    template <class T>
    [[nodiscard]] Feature<T> feature(const FeatureDescription<T>& description) const
    {
        const auto resolved = resolve(FeatureQuery::of(description));
        if (!resolved)
            return description.defaultFeature();
        // Dereferenced unchecked: this relies on the strategy giving only values that passed for
        // the toggle's type.
        return {*decodeJson<T>(resolved->value), resolved->id, resolved->analyticsParameters};
    }

    template <class T>
    void overrideFeature(const FeatureDescription<T>& description, const Feature<T>& feature) const
    {
        // The strategy only logs a value that it rejects, so the caller gets no sign of it.
        m_strategy.overrideFeature(FeatureQuery::of(description),
                                   {Json(feature.value), feature.id, feature.analyticsParameters});
    }

private:
    [[nodiscard]] std::optional<Feature<Json>> resolve(const FeatureQuery& query) const;
    void report(const FeatureContextError& error, const QString& toggleId) const;

    std::shared_ptr<IFeatureRepository> m_repo;
    OverridingStrategy m_strategy;
    std::shared_ptr<ILogger> m_logger;
    std::shared_ptr<IMetricsOutput> m_output;
};

} // namespace parvelo::reliability
