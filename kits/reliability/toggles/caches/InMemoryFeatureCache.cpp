/*
 * Holds toggles in memory only, as one list that is replaced as a whole.
 */
#include "kits/reliability/toggles/caches/InMemoryFeatureCache.h"

#include <utility>

namespace parvelo::reliability {

InMemoryFeatureCache::InMemoryFeatureCache(QString id)
    : m_id(std::move(id))
{
}

void InMemoryFeatureCache::reset()
{
    m_features.set({});
}

Result<std::vector<AnyFeature>> InMemoryFeatureCache::features() const
{
    std::vector<AnyFeature> features = m_features.get();
    // An empty list counts as never filled, so a source that delivered no toggles looks like one
    // that has not answered.
    if (features.empty())
        return std::unexpected(FeatureCacheError::emptyCache);
    return features;
}

void InMemoryFeatureCache::setFeatures(std::vector<AnyFeature> features)
{
    m_features.set(std::move(features));
}

} // namespace parvelo::reliability
