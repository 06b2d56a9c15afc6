#pragma once

#include "kits/reliability/toggles/ReliabilityKitContext.h"
#include "platform/core/Guarded.h"

#include <map>
#include <memory>

namespace parvelo::reliability {

/// A Boolean toggle as text, for a tool that lists and sets toggles.
class FeatureAdapter {
public:
    FeatureAdapter(FeatureDescription<bool> description, std::shared_ptr<const ReliabilityKitContext> context);

    [[nodiscard]] const QString& id() const { return m_description.id; }
    [[nodiscard]] const QString& name() const { return m_description.name; }
    [[nodiscard]] const QString& group() const { return m_description.group; }
    [[nodiscard]] bool isBool() const { return true; }

    /// A pretty JSON object with the one member "value".
    [[nodiscard]] QString value() const;
    /// "true" or "false".
    [[nodiscard]] QString shortValue() const;

    /// Stores an override, given in either of the two forms.
    [[nodiscard]] Result<void> setValue(const QString& text) const;

private:
    FeatureDescription<bool> m_description;
    std::shared_ptr<const ReliabilityKitContext> m_context;
};

/// The process's adapters by toggle id.
[[nodiscard]] Guarded<std::map<QString, FeatureAdapter>>& featureAdapters();

} // namespace parvelo::reliability
