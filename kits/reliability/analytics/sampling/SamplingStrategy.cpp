/*
 * Decides for one event and one system whether the event goes out, after telling the observer, if
 * it still lives, that a decision is coming.
 */
#include "kits/reliability/analytics/sampling/SamplingStrategy.h"

#include <algorithm>

namespace parvelo::reliability {

bool SamplingStrategy::shouldSend(const QString& name, const std::optional<AnalyticsParameters>& parameters,
                                  const IAnalyticsSystem& system) const
{
    if (const auto listener = observer.lock())
        listener->willDecide(name, parameters, system);

    const bool isMarked =
        std::ranges::any_of(samplingFilters, [&](const auto& filter) { return filter->isSampled(name, parameters); });
    const auto percent = samplingSystems.find(system.tag());
    // All three conditions must hold, so an unmarked event or a system without a percentage is
    // always let through. At position 0, a percentage of 10 withholds a marked event and a
    // percentage of 0 does not.
    const bool isWithheld =
        isMarked && percent != samplingSystems.end() && percent->second > samplingAlgorithm->hashInSamplePercentRange();
    return !isWithheld;
}

} // namespace parvelo::reliability
