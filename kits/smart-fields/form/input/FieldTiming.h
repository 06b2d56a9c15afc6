#pragma once

#include "platform/core/time/Seconds.h"

namespace parvelo::fields {

/// How long the parts of a text field take to change their look.
inline constexpr Seconds fieldTransitionDuration{0.2};

} // namespace parvelo::fields
