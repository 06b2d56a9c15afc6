/*
 * Turns a list of systems with percentages into a strategy keyed by their tags.
 */
#include "kits/reliability/analytics/sampling/SamplingStrategyBuilder.h"

namespace parvelo::reliability {

SamplingStrategy SamplingStrategyBuilder::build() const
{
    SamplingStrategy strategy{
        .observer = observer, .samplingFilters = samplingFilters, .samplingAlgorithm = samplingAlgorithm};
    // Every system must be non-null, since its tag is read here. Assigning through the key lets a
    // later entry replace an earlier one.
    for (const auto& [system, percent] : samplingSystems)
        strategy.samplingSystems[system->tag()] = percent;
    return strategy;
}

} // namespace parvelo::reliability
