#pragma once

#include "platform/core/ResourceBundle.h"

namespace parvelo::acquiring {

/// The texts and pictures of the kit's screens.
[[nodiscard]] inline ResourceBundle korvoUIBundle()
{
    return ResourceBundle("BrenmarAcquiringUI");
}

} // namespace parvelo::acquiring
