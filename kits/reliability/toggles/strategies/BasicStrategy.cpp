/*
 * Answers with toggleNotFound whatever is asked, which derived strategies can use as their
 * fallback.
 */
#include "kits/reliability/toggles/strategies/BasicStrategy.h"

namespace parvelo::reliability {

Result<Feature<Json>> BasicStrategy::resolve(const FeatureQuery&, const IFeatureCache&) const
{
    return std::unexpected(ResolutionStrategyError::toggleNotFound);
}

} // namespace parvelo::reliability
