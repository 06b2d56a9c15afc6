#pragma once

#include "kits/reliability/toggles/caches/IFeatureCache.h"

#include <memory>
#include <utility>

namespace parvelo::reliability {

/// A source of toggles, with the cache that its values go to.
class FeatureRepository {
public:
    explicit FeatureRepository(std::shared_ptr<IFeatureCache> cache)
        : m_cache(std::move(cache))
    {
    }
    virtual ~FeatureRepository() = default;

    [[nodiscard]] const IFeatureCache& cache() const { return *m_cache; }

    /// Tells the source that the toggle is in use.
    virtual void registerFeatureId(const QString& featureId) = 0;

private:
    std::shared_ptr<IFeatureCache> m_cache;
};

} // namespace parvelo::reliability
