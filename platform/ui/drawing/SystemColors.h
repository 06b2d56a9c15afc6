#pragma once

#include "platform/ui/drawing/Color.h"

/// The named colours. All but the fixed ones at the end follow the appearance.
namespace parvelo::ui::colors {

[[nodiscard]] Color label();
[[nodiscard]] Color secondaryLabel();
[[nodiscard]] Color placeholderText();
[[nodiscard]] Color separator();
[[nodiscard]] Color systemBackground();
[[nodiscard]] Color secondarySystemBackground();
[[nodiscard]] Color systemBlue();
[[nodiscard]] Color systemRed();
[[nodiscard]] Color systemGray();

[[nodiscard]] Color clear();
[[nodiscard]] Color black();
[[nodiscard]] Color white();
[[nodiscard]] Color red();
[[nodiscard]] Color gray();
[[nodiscard]] Color lightGray();
[[nodiscard]] Color darkGray();

} // namespace parvelo::ui::colors
