/*
 * Combines filters, percentages per system and the installation's position into one decision per
 * event and system. The filters say whether an event is subject to sampling at all, and the
 * percentage is looked up by the system's tag.
 */
#pragma once

#include "kits/reliability/analytics/IAnalyticsSystem.h"
#include "kits/reliability/analytics/sampling/IEventSamplingFilter.h"
#include "kits/reliability/analytics/sampling/SamplingAlgorithm.h"

#include <map>
#include <memory>
#include <vector>

namespace parvelo::reliability {

class SamplingStrategyObserver {
public:
    virtual ~SamplingStrategyObserver() = default;

    virtual void willDecide(const QString& name, const std::optional<AnalyticsParameters>& parameters,
                            const IAnalyticsSystem& system) = 0;
};

/// Withholds an event that a filter marks from each system whose percentage exceeds the installation's position.
struct SamplingStrategy {
    // Held weakly, so whoever wants the notices must keep the observer alive.
    std::weak_ptr<SamplingStrategyObserver> observer;
    /// The percentages by `IAnalyticsSystem::tag`.
    std::map<QString, int> samplingSystems;
    // One filter that marks the event is enough, and with no filters every event is sent. Entries
    // must not be null.
    std::vector<std::shared_ptr<IEventSamplingFilter>> samplingFilters;
    // The default position is 0.0 * 100 = 0. Must not be null once a marked event meets a listed
    // system.
    std::shared_ptr<ISamplingAlgorithm> samplingAlgorithm = std::make_shared<MurmurHashSamplingAlgorithm>(100);

    [[nodiscard]] bool shouldSend(const QString& name, const std::optional<AnalyticsParameters>& parameters,
                                  const IAnalyticsSystem& system) const;
};

} // namespace parvelo::reliability
