#pragma once

#include "kits/reliability/toggles/FeatureRegistry.h"

#include <utility>

namespace parvelo::reliability {

/// Reads one toggle, afresh each time.
template <class T>
class Toggle {
public:
    explicit Toggle(FeatureDescription<T> description)
        : m_description(std::move(description))
    {
    }

    [[nodiscard]] T wrappedValue() const { return FeatureRegistry::feature(m_description).value; }

private:
    FeatureDescription<T> m_description;
};

} // namespace parvelo::reliability
