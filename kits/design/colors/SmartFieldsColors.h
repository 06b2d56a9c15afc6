#pragma once

#include "platform/ui/drawing/Color.h"

namespace parvelo::design {

/// Behind a suggestion row while it is pressed.
[[nodiscard]] ui::Color smartFieldsSuggestBackground();
/// Despite its name, the default background of the hint under a field.
[[nodiscard]] ui::Color smartFieldsHintText();
[[nodiscard]] ui::Color smartFieldsPrimaryText();

} // namespace parvelo::design
