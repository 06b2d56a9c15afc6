#pragma once

#include "kits/reliability/toggles/strategies/BasicStrategy.h"

#include <memory>

namespace parvelo::reliability {

/// Takes the cache's first record of the toggle.
class CacheFirstStrategy : public BasicStrategy {
public:
    [[nodiscard]] static std::shared_ptr<const CacheFirstStrategy> shared();

    [[nodiscard]] Result<Feature<Json>> resolve(const FeatureQuery& query, const IFeatureCache& cache) const override;
};

/// A toggle is read at once, so the server's answer too can only come from the cache.
using ServerFirstStrategy = CacheFirstStrategy;

} // namespace parvelo::reliability
