#pragma once

#include "kits/reliability/toggles/Feature.h"
#include "kits/reliability/toggles/FeatureDescription.h"
#include "kits/reliability/toggles/IContext.h"
#include "platform/core/json/JsonReader.h"

#include <QString>

#include <memory>

namespace parvelo::reliability {

/// The table of the process through which every toggle is read. Usable from any thread.
class FeatureRegistry {
public:
    FeatureRegistry() = delete;

    /// Replaces, with a warning, a context that is registered under the same id.
    static void registerContext(const QString& id, std::shared_ptr<IContext> context);
    /// Null for a toggle that is not registered.
    [[nodiscard]] static std::shared_ptr<IContext> context(const QString& id);

    /// Never fails: whatever gives no value of the toggle's type ends in its default value.
    template <class T>
    [[nodiscard]] static Feature<T> feature(const FeatureDescription<T>& description)
    {
        const auto registered = context(description.id);
        if (const auto resolved = registered ? registered->feature(description.id) : std::nullopt) {
            if (const auto value = decodeJson<T>(resolved->value)) {
                return {*value, resolved->id, resolved->analyticsParameters};
            }
        }
        return {description.defaultValue, description.id};
    }
};

} // namespace parvelo::reliability
