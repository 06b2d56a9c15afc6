#pragma once

#include "kits/reliability/toggles/ReliabilityKitContext.h"
#include "kits/reliability/toggles/TogglesListener.h"

#include <memory>

namespace parvelo::reliability {

/// The process's table of toggles. Usable from any thread.
class FeatureRegistry {
public:
    FeatureRegistry() = delete;

    /// Replaces an earlier context of that id, with a warning.
    static std::shared_ptr<const ReliabilityKitContext>
    registerFeature(const QString& id, const std::shared_ptr<IFeatureRepository>& repo, OverridingStrategy strategy);

    /// Null if the toggle is not registered.
    [[nodiscard]] static std::shared_ptr<const ReliabilityKitContext> context(const QString& id);

    static void setTogglesListener(std::weak_ptr<TogglesListener> listener);
    /// Null if none is set, or it is gone.
    [[nodiscard]] static std::shared_ptr<TogglesListener> togglesListener();

    /// The default if the toggle is not registered, even when an override of it is stored.
    template <class T>
    [[nodiscard]] static Feature<T> feature(const FeatureDescription<T>& description)
    {
        const auto registered = context(description.id);
        return registered ? registered->feature(description) : description.defaultFeature();
    }
};

} // namespace parvelo::reliability
