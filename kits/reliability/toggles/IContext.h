#pragma once

#include "kits/reliability/toggles/Feature.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo::reliability {

/// Resolves a registered toggle.
class IContext {
public:
    virtual ~IContext() = default;

    /// Nothing when the toggle's default value applies.
    [[nodiscard]] virtual std::optional<Feature<Json>> feature(const QString& id) const = 0;
};

} // namespace parvelo::reliability
