#pragma once

#include "kits/design/card-field/BRMCardFieldConfig.h"

namespace parvelo::CardFieldPreset {

/// The card field as the product's screens show it.
[[nodiscard]] design::BRMCardFieldConfig parvelo();

} // namespace parvelo::CardFieldPreset
