#pragma once

#include <QWidget>
#include <vector>

namespace parvelo::ui {

/// The widgets at or below `root` that Tab can reach, in reading order.
[[nodiscard]] std::vector<QWidget*> tabStops(QWidget* root);

/// The stop after or before `current`, going round; the first or last when `current` is not a stop.
[[nodiscard]] QWidget* adjacentTabStop(const std::vector<QWidget*>& stops, const QWidget* current, bool forward);

/// Lets Up and Down move the keyboard focus from row to row, as in any list: the rows are the children of `list` that
/// Tab can reach, top to bottom, and what lies inside a row is not one of them. The focus stays at the first and the
/// last row, and a scroll view around follows it; Space or Return then picks the row as a tap does.
void moveFocusWithArrows(QWidget& list);

} // namespace parvelo::ui
