#pragma once

#include "platform/ui/gestures/GestureRecognizer.h"

#include <functional>

namespace parvelo::fields {

namespace GestureAnimation {

/// Drives a pressed look from a press: `setPressed` gets 1 at touch down, fades to 0 after the release, and gets 0 at
/// once when the touch is cancelled. It is not called after the recogniser's view has gone.
void animateRelease(const ui::GestureRecognizer& press, const std::function<void(double)>& setPressed);

} // namespace GestureAnimation

} // namespace parvelo::fields
