#pragma once

#include "kits/reliability/toggles/caches/IFeatureCache.h"

namespace parvelo::reliability {

/// Decides where a toggle's value comes from. A value that it gives is of the toggle's type.
class IResolutionStrategy {
public:
    virtual ~IResolutionStrategy() = default;

    [[nodiscard]] virtual Result<Feature<Json>> resolve(const FeatureQuery& query,
                                                        const IFeatureCache& cache) const = 0;
};

} // namespace parvelo::reliability
