#pragma once

#include "platform/ui/gestures/TapGestureRecognizer.h"

namespace parvelo::design {

/// The tap of a row or a cover. Being a class of its own lets `ui::removeGestureRecognizers` spare other taps.
class BRMTappingGestureRecognizer : public ui::TapGestureRecognizer {
public:
    using TapGestureRecognizer::TapGestureRecognizer;
};

} // namespace parvelo::design
