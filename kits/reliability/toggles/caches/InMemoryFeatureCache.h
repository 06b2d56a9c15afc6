/*
 * A cache whose content comes from setFeatures alone and is gone after a reset or when the process
 * ends.
 */
#pragma once

#include "kits/reliability/toggles/caches/IFeatureCache.h"
#include "platform/core/Guarded.h"

namespace parvelo::reliability {

class InMemoryFeatureCache final : public IFeatureCache {
public:
    explicit InMemoryFeatureCache(QString id);

    [[nodiscard]] QString id() const override { return m_id; }
    void reset() override;
    [[nodiscard]] Result<std::vector<AnyFeature>> features() const override;
    // Replaces the whole list: toggles absent from the new one are forgotten.
    void setFeatures(std::vector<AnyFeature> features);

private:
    QString m_id;
    Guarded<std::vector<AnyFeature>> m_features;
};

} // namespace parvelo::reliability
