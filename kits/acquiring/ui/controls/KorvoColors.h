#pragma once

#include "platform/ui/drawing/Color.h"

namespace parvelo::acquiring {

/// The colours that the kit's screens share.
namespace korvo_colors {

[[nodiscard]] ui::Color background();
[[nodiscard]] ui::Color primaryText();
[[nodiscard]] ui::Color secondaryText();
/// Grab handles and separators.
[[nodiscard]] ui::Color handle();
[[nodiscard]] ui::Color accent();

} // namespace korvo_colors

} // namespace parvelo::acquiring
