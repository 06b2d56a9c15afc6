#pragma once

#include "kits/reliability/logging/ILogger.h"
#include "kits/reliability/toggles/caches/ResettableCache.h"
#include "kits/reliability/toggles/strategies/IResolutionStrategy.h"
#include "platform/store/UserDefaults.h"

#include <memory>
#include <optional>

namespace parvelo::reliability {

/// Answers from a value forced into the user defaults, and only without one asks the strategy that it wraps.
class OverridingStrategy final : public IResolutionStrategy, public ResettableCache {
public:
    OverridingStrategy(QString keyPrefix, std::shared_ptr<const IResolutionStrategy> strategy,
                       std::shared_ptr<ILogger> logger, std::shared_ptr<store::UserDefaults> defaults, QString id);

    [[nodiscard]] QString id() const override { return m_id; }
    /// Overrides are read from the user defaults each time, so there is nothing to forget.
    void reset() override {}

    [[nodiscard]] Result<Feature<Json>> resolve(const FeatureQuery& query, const IFeatureCache& cache) const override;

    /// Nothing if no override is stored; fails if the stored one cannot be read.
    [[nodiscard]] Result<std::optional<Feature<Json>>> getFeatureOverride(const FeatureQuery& query) const;
    /// Forces the toggle in this launch and in later ones. A value that could not be read back, such as a number
    /// that is not finite, is logged and leaves the earlier override in place.
    void overrideFeature(const FeatureQuery& query, const Feature<Json>& feature) const;

private:
    void logFailure(const QString& summary, const Error& error, LogSite site) const;

    QString m_keyPrefix;
    std::shared_ptr<const IResolutionStrategy> m_strategy;
    std::shared_ptr<ILogger> m_logger;
    std::shared_ptr<store::UserDefaults> m_defaults;
    QString m_id;
};

} // namespace parvelo::reliability
