#pragma once

#include "kits/reliability/analytics/IAnalyticsSystem.h"
#include "kits/reliability/analytics/sampling/SamplingStrategy.h"
#include "kits/reliability/toggles/Toggle.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <memory>
#include <vector>

namespace parvelo::reliability {

/// Takes events from any thread and hands them, on its own queue and in order, to each of its systems.
class Analytics final : public IAnalyticsCommon, public std::enable_shared_from_this<Analytics> {
public:
    using Systems = std::vector<std::shared_ptr<IAnalyticsSystem>>;

    /// The strategy applies while the toggle is on.
    [[nodiscard]] static std::shared_ptr<Analytics> create(Systems systems, SamplingStrategy samplingStrategy,
                                                           Toggle<bool> isEnabledLogsSampling);

    void logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters) override;

private:
    Analytics(Systems systems, SamplingStrategy samplingStrategy, Toggle<bool> isEnabledLogsSampling);

    void deliver(const QString& name, const std::optional<AnalyticsParameters>& parameters) const;

    const Systems m_analyticsSystems;
    const SamplingStrategy m_samplingStrategy;
    const Toggle<bool> m_isEnabledLogsSampling;
    const DispatchQueue m_analyticsQueue = DispatchQueue::serial("com.brenmar.reliabilityKit.analytics");
};

} // namespace parvelo::reliability
