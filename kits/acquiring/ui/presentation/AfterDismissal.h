#pragma once

#include "platform/core/Subscription.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>

namespace parvelo::acquiring {

/// Runs the action on a later turn of the main queue once the screen has been taken away, by whomever, together with
/// the container that it is in now. The screen is kept alive until then.
[[nodiscard]] Subscription afterDismissal(ui::ViewController& screen, std::function<void()> action);

} // namespace parvelo::acquiring
