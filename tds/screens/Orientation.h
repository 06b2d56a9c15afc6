#pragma once

#include <optional>

namespace parvelo::tds {

/// The two forms in which a native challenge screen exists.
enum class Orientation { LANDSCAPE, PORTRAIT };

/// None while the device lies flat or is upside down.
[[nodiscard]] std::optional<Orientation> currentOrientation();

} // namespace parvelo::tds
