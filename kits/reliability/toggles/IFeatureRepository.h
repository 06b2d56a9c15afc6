#pragma once

#include "kits/reliability/toggles/caches/IFeatureCache.h"

namespace parvelo::reliability {

/// A source of toggles, with the cache that its values go to.
class IFeatureRepository {
public:
    virtual ~IFeatureRepository() = default;

    [[nodiscard]] virtual const IFeatureCache& cache() const = 0;
    /// Tells the source that the toggle is in use.
    virtual void registerFeatureId(const QString& featureId) = 0;
};

} // namespace parvelo::reliability
