#pragma once

#include "kits/reliability/toggles/FeatureDescription.h"
#include "kits/reliability/toggles/FeatureRegistry.h"

namespace parvelo::reliability {

/// Reads one toggle through the registry, afresh each time.
template <class T>
struct Toggle {
    FeatureDescription<T> description;

    [[nodiscard]] T wrappedValue() const { return FeatureRegistry::feature(description).value; }
};

} // namespace parvelo::reliability
