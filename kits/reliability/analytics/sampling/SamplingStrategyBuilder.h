#pragma once

#include "kits/reliability/analytics/sampling/SamplingStrategy.h"

#include <memory>
#include <vector>

namespace parvelo::reliability {

struct SamplingAnalyticsSystems {
    std::shared_ptr<const IAnalyticsSystem> system;
    int percent = 0;
};

/// Sets a strategy up from the systems themselves, so that nobody has to spell their names.
struct SamplingStrategyBuilder {
    std::shared_ptr<ISamplingAlgorithm> samplingAlgorithm = SamplingStrategy().samplingAlgorithm;
    std::vector<std::shared_ptr<IEventSamplingFilter>> samplingFilters{};
    /// Of two entries for one kind of system the later holds.
    std::vector<SamplingAnalyticsSystems> samplingSystems{};
    /// The strategy holds it weakly.
    std::shared_ptr<SamplingStrategyObserver> observer{};

    [[nodiscard]] SamplingStrategy build() const;
};

} // namespace parvelo::reliability
