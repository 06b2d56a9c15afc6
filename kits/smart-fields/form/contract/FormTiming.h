#pragma once

#include "platform/core/time/Seconds.h"

namespace parvelo::fields {

/// How long a hint or a suggestion list takes to fade in or out.
inline constexpr Seconds attachedViewFadeDuration{0.1};

/// How long the form takes to dim, to scroll or to move its next button, unless the keyboard sets the pace.
inline constexpr Seconds formTransitionDuration{0.25};

} // namespace parvelo::fields
