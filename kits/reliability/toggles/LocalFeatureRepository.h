#pragma once

#include "kits/reliability/toggles/FeatureRepository.h"

namespace parvelo::reliability {

/// Has no source beyond its cache.
class LocalFeatureRepository final : public FeatureRepository {
public:
    using FeatureRepository::FeatureRepository;

    void registerFeatureId(const QString&) override {}
};

} // namespace parvelo::reliability
