/*
 * Hands out the cache it was built with and ignores registered ids, so whoever fills that cache
 * does so through their own pointer to it.
 */
#pragma once

#include "kits/reliability/toggles/IFeatureRepository.h"

#include <memory>
#include <utility>

namespace parvelo::reliability {

/// Has no source beyond its cache.
class LocalFeatureRepository final : public IFeatureRepository {
public:
    explicit LocalFeatureRepository(std::shared_ptr<IFeatureCache> cache)
        : m_cache(std::move(cache))
    {
    }

    // Dereferenced without a check, so the constructor needs a cache that is not null.
    [[nodiscard]] const IFeatureCache& cache() const override { return *m_cache; }

    void registerFeatureId(const QString&) override {}

private:
    std::shared_ptr<IFeatureCache> m_cache;
};

} // namespace parvelo::reliability
