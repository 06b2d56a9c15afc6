#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/controls/View.h"

namespace parvelo::design {

/// Shrinks the view to `pressedScale` or lets it grow back, from wherever it is now. `duration` is for the whole way,
/// and a part of the way takes that part of it. A scale of 1 or more does nothing.
void animatePress(ui::View& view, bool isPressed, double pressedScale, Seconds duration);

} // namespace parvelo::design
