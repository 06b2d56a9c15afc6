#pragma once

#include "platform/ui/screens/ViewController.h"

namespace parvelo::acquiring {

/// Takes away whatever is presented above the controller, and never the controller itself. The completion always
/// runs, at once when there is nothing to take away.
void dismissPresentedIfNeeded(ui::ViewController& controller, bool animated, ui::ViewController::Completion completion);

} // namespace parvelo::acquiring
