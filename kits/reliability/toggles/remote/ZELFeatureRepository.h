#pragma once

#include "kits/reliability/toggles/FeatureRepository.h"
#include "platform/core/Guarded.h"

#include <set>

namespace parvelo::reliability {

/// Collects the ids of the toggles whose values the remote service is to give. Fetching them into the cache is the
/// embedding application's part: `RequestProcessor` sends a `GetTogglesRequestV2` or `GetTogglesRequestV3`.
class ZELFeatureRepository final : public FeatureRepository {
public:
    using FeatureRepository::FeatureRepository;

    void registerFeatureId(const QString& featureId) override
    {
        m_registeredFeatureIds.with([&](std::set<QString>& ids) { ids.insert(featureId); });
    }

    [[nodiscard]] std::set<QString> registeredFeatureIds() const { return m_registeredFeatureIds.get(); }

private:
    Guarded<std::set<QString>> m_registeredFeatureIds;
};

} // namespace parvelo::reliability
