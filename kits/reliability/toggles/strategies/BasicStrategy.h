#pragma once

#include "kits/reliability/toggles/caches/IFeatureCache.h"

#include <memory>

namespace parvelo::reliability {

/// Decides where a toggle's value comes from. A value that it gives is of the toggle's type.
class IResolutionStrategy {
public:
    virtual ~IResolutionStrategy() = default;

    [[nodiscard]] virtual Result<Feature<Json>> resolve(const FeatureQuery& query,
                                                        const IFeatureCache& cache) const = 0;
};

/// Finds no toggle at all.
class BasicStrategy : public IResolutionStrategy {
public:
    [[nodiscard]] Result<Feature<Json>> resolve(const FeatureQuery& query, const IFeatureCache& cache) const override;
};

/// Takes the cache's first record of the toggle.
class CacheFirstStrategy : public BasicStrategy {
public:
    [[nodiscard]] static std::shared_ptr<const CacheFirstStrategy> shared();

    [[nodiscard]] Result<Feature<Json>> resolve(const FeatureQuery& query, const IFeatureCache& cache) const override;
};

/// A toggle is read at once, so the server's answer too can only come from the cache.
using ServerFirstStrategy = CacheFirstStrategy;

} // namespace parvelo::reliability
