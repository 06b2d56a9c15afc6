#pragma once

#include "tests/support/HostWindow.h"

#include <QString>
#include <functional>

namespace parvelo::test {

/// Runs the main loop and the animations until the condition holds with the screens at rest. When patience runs out it
/// throws `std::runtime_error`, naming what was awaited and what the window shows.
void await(const HostWindow& host, const QString& what, const std::function<bool()>& condition);

} // namespace parvelo::test
