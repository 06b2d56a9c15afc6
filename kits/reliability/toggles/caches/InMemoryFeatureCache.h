#pragma once

#include "kits/reliability/toggles/caches/IFeatureCache.h"
#include "platform/core/Guarded.h"

namespace parvelo::reliability {

class InMemoryFeatureCache final : public IFeatureCache {
public:
    [[nodiscard]] Result<std::vector<AnyFeature>> features() const override;
    void setFeatures(std::vector<AnyFeature> features);

private:
    Guarded<std::vector<AnyFeature>> m_features;
};

} // namespace parvelo::reliability
