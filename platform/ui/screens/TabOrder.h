#pragma once

#include <QWidget>
#include <vector>

namespace parvelo::ui {

/// The widgets at or below `root` that Tab can reach, in reading order.
[[nodiscard]] std::vector<QWidget*> tabStops(QWidget* root);

/// The stop after or before `current`, going round; the first or last when `current` is not a stop.
[[nodiscard]] QWidget* adjacentTabStop(const std::vector<QWidget*>& stops, const QWidget* current, bool forward);

} // namespace parvelo::ui
