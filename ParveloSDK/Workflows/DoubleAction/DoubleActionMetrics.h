#pragma once

namespace parvelo::DoubleActionMetrics {

inline constexpr int sideMargin = 42;
/// Above and below the room in which the content is centred.
inline constexpr int contentMargin = 16;
inline constexpr int primaryHeight = 56;
inline constexpr int primaryToSecondary = 26;
/// The secondary action reaches this far past each side of the screen.
inline constexpr int secondaryOverhang = 16;
inline constexpr int bottomMargin = 34;

} // namespace parvelo::DoubleActionMetrics
