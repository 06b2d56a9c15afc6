#pragma once

#include "kits/reliability/toggles/IFeatureRepository.h"
#include "platform/core/Guarded.h"

#include <memory>
#include <set>
#include <utility>

namespace parvelo::reliability {

/// Collects the ids of the toggles whose values the remote service is to give. Fetching them into the cache is the
/// embedding application's part: `RequestProcessor` sends a `GetTogglesRequestV2` or `GetTogglesRequestV3`.
class ZELFeatureRepository final : public IFeatureRepository {
public:
    explicit ZELFeatureRepository(std::shared_ptr<IFeatureCache> cache)
        : m_cache(std::move(cache))
    {
    }

    [[nodiscard]] const IFeatureCache& cache() const override { return *m_cache; }

    void registerFeatureId(const QString& featureId) override
    {
        m_registeredFeatureIds.with([&](std::set<QString>& ids) { ids.insert(featureId); });
    }

    [[nodiscard]] std::set<QString> registeredFeatureIds() const { return m_registeredFeatureIds.get(); }

private:
    std::shared_ptr<IFeatureCache> m_cache;
    Guarded<std::set<QString>> m_registeredFeatureIds;
};

} // namespace parvelo::reliability
