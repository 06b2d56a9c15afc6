#pragma once

namespace parvelo::acquiring {

/// The distance of a row's content from the sides of its table.
inline constexpr int cellSideInset = 20;

} // namespace parvelo::acquiring
