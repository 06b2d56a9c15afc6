#pragma once

#include "kits/reliability/toggles/FeatureDescription.h"

#include <concepts>
#include <optional>

namespace parvelo::reliability {

/// Asks for a toggle's value as JSON, so that caches and strategies need not know its type.
struct FeatureQuery {
    QString id;
    bool isBool = false;
    /// Why a value is not of the toggle's type; nothing if it is.
    std::optional<JsonError> (*mismatch)(const Json& value) = nullptr;

    template <class T>
    [[nodiscard]] static FeatureQuery of(const FeatureDescription<T>& description)
    {
        const auto mismatch = [](const Json& value) {
            const auto decoded = decodeJson<T>(value);
            return decoded ? std::nullopt : std::optional(decoded.error());
        };
        return {description.id, std::same_as<T, bool>, mismatch};
    }
};

} // namespace parvelo::reliability
