#pragma once

#include "kits/reliability/toggles/strategies/IResolutionStrategy.h"

namespace parvelo::reliability {

/// Finds no toggle at all.
class BasicStrategy : public IResolutionStrategy {
public:
    [[nodiscard]] Result<Feature<Json>> resolve(const FeatureQuery& query, const IFeatureCache& cache) const override;
};

} // namespace parvelo::reliability
