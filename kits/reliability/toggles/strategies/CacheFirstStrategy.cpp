/*
 * Finds a toggle by id in the cache's list and passes a failure of the cache on as it is.
 */
#include "kits/reliability/toggles/strategies/CacheFirstStrategy.h"

#include <algorithm>

namespace parvelo::reliability {

std::shared_ptr<const CacheFirstStrategy> CacheFirstStrategy::shared()
{
    static const auto strategy = std::make_shared<const CacheFirstStrategy>();
    return strategy;
}

Result<Feature<Json>> CacheFirstStrategy::resolve(const FeatureQuery& query, const IFeatureCache& cache) const
{
    const auto features = cache.features();
    if (!features)
        return std::unexpected(features.error());

    // A linear search that stops at the first match: of two records with one path, the earlier
    // wins.
    const auto record = std::ranges::find(*features, query.id, &AnyFeature::path);
    return record == features->end() ? BasicStrategy::resolve(query, cache) : record->toFeature(query);
}

} // namespace parvelo::reliability
