#pragma once

#include "benchmarks/measure/Clocks.h"

#include <QWidget>
#include <functional>

namespace parvelo::benchmarks {

using WidgetFilter = std::function<bool(const QWidget*)>;

/// The widget and its descendants.
[[nodiscard]] WidgetFilter paintsInside(const QWidget* root);

/// The own time from the start of the action to the end of the first turn of the main loop that paints such a widget.
[[nodiscard]] Milliseconds timeToFrame(WidgetFilter isAwaited, const std::function<void()>& action);

} // namespace parvelo::benchmarks
