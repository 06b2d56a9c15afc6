#pragma once

#include "platform/ui/gestures/PressGestureRecognizer.h"

namespace parvelo::design {

/// Reports a press on any view to its handler, without hindering the view's taps or other gestures.
class BRMHighlightingGestureRecognizer : public ui::PressGestureRecognizer {
public:
    using PressGestureRecognizer::PressGestureRecognizer;
};

} // namespace parvelo::design
