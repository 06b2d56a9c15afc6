/*
 * Looks the toggle up in the registry at each read and tells the current listener the outcome
 * before returning the value.
 */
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

    [[nodiscard]] T wrappedValue() const
    {
        const Feature<T> feature = FeatureRegistry::feature(m_description);
        // Defaults are reported too, and the pointer held here keeps the listener alive until the
        // call returns.
        if (const auto listener = FeatureRegistry::togglesListener())
            listener->didResolve({Json(feature.value), feature.id, feature.analyticsParameters}, untypedDescription());
        return feature.value;
    }

private:
    [[nodiscard]] FeatureDescription<Json> untypedDescription() const
    {
        // Binds the fields by position, so a change to their number or order must be followed
        // here.
        const auto& [id, name, issueKey, group, defaultValue] = m_description;
        return {id, name, issueKey, group, Json(defaultValue)};
    }

    FeatureDescription<T> m_description;
};

} // namespace parvelo::reliability
