#pragma once

#include "kits/design/buttons/BRMButtonStyle.h"

namespace parvelo {

/// The product's black look for the button that leads from one field of a form to the next.
[[nodiscard]] design::BRMButtonStyle makeNextButtonStyle();

} // namespace parvelo
