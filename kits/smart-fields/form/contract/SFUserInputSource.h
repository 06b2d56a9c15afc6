#pragma once

#include <optional>

namespace parvelo::fields {

/// What a field is edited with: the keyboard, or an input of a known height that takes its place.
struct SFUserInputSource {
    /// None for the keyboard.
    std::optional<int> customHeight;

    [[nodiscard]] static constexpr SFUserInputSource custom(int height) { return {height}; }
    [[nodiscard]] static constexpr SFUserInputSource systemKeyboard() { return {}; }

    bool operator==(const SFUserInputSource&) const = default;
};

} // namespace parvelo::fields
