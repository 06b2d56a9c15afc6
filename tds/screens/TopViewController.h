#pragma once

#include "platform/ui/screens/ViewController.h"

#include <memory>

namespace parvelo::tds {

/// What the cardholder sees in the key window; null when the host shows no window.
[[nodiscard]] std::shared_ptr<ui::ViewController> topViewController();

} // namespace parvelo::tds
