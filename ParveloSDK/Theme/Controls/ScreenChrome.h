#pragma once

#include "platform/ui/screens/ViewController.h"

#include <functional>

namespace parvelo {

/// Gives a screen what the flow's screens have in common: the white background, the logo in the navigation bar and
/// the close button. For `viewDidLoad()`; `onClose` is called only while the screen lives.
void applyScreenChrome(ui::ViewController& screen, std::function<void()> onClose);

} // namespace parvelo
