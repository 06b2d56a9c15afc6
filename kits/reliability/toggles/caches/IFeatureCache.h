#pragma once

#include "kits/reliability/toggles/AnyFeature.h"
#include "kits/reliability/toggles/caches/ResettableCache.h"

#include <vector>

namespace parvelo::reliability {

/// Keeps toggles as they came from their source. Usable from any thread.
class IFeatureCache : public ResettableCache {
public:
    /// Fails with `FeatureCacheError::emptyCache` if nothing was ever put there.
    [[nodiscard]] virtual Result<std::vector<AnyFeature>> features() const = 0;
};

} // namespace parvelo::reliability
