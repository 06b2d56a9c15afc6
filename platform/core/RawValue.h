#pragma once

#include "platform/core/WireName.h"

#include <optional>

namespace parvelo {

/// The case that has this number; none for a number that the enum does not list.
template <WireEnum Enum>
[[nodiscard]] std::optional<Enum> fromRawValue(int rawValue)
{
    for (const auto& [candidate, name] : wireNames(Enum{})) {
        if (static_cast<int>(candidate) == rawValue) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace parvelo
