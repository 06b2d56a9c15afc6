#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace parvelo::fields {

/// Whether a field may stay empty, and what it says if not.
struct ValidationEmptinessPolicy {
    [[nodiscard]] static ValidationEmptinessPolicy cannotBeEmpty(std::optional<QString> message = std::nullopt)
    {
        return {.allowsEmpty = false, .message = std::move(message)};
    }

    [[nodiscard]] static ValidationEmptinessPolicy canBeEmpty() { return {.allowsEmpty = true}; }

    bool allowsEmpty = false;
    std::optional<QString> message{};

    bool operator==(const ValidationEmptinessPolicy&) const = default;
};

} // namespace parvelo::fields
