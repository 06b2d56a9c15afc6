#pragma once

#include <QMargins>

namespace parvelo::design {

/// What the kit assumes of a screen that reports no insets of its own, as a desktop window never does.
inline constexpr QMargins brm_safeAreaInsets(0, 20, 0, 0);
inline constexpr int brm_statusBarHeight = brm_safeAreaInsets.top();
inline constexpr int notchedStatusBarHeight = 44;
inline constexpr bool brm_hasNotch = brm_statusBarHeight >= notchedStatusBarHeight;

/// Whether the flow's area is wider than it is high.
[[nodiscard]] bool brm_isWideDesign();

} // namespace parvelo::design
