#pragma once

#include <QWidget>
#include <vector>

namespace parvelo::ui {

/// The widgets at or below `root` that Tab can reach, in reading order.
[[nodiscard]] std::vector<QWidget*> tabStops(QWidget* root);

/// The stop after or before `current`, going round; the first or last when `current` is not a stop.
[[nodiscard]] QWidget* adjacentTabStop(const std::vector<QWidget*>& stops, const QWidget* current, bool forward);

class Control;

/// The control after `current` in reading order, going round, that the customer could work now, in the nearest part
/// around `current` below `root` that holds one; none when there is no other. `current` may have hidden or been
/// disabled, or lie in a part that has hidden. Text fields are no controls, as the focus that a control gives up must
/// not begin an edit, and neither are the navigation bar's, which would leave the screen at a Return meant for it.
[[nodiscard]] Control* nextWorkableControl(QWidget* root, const QWidget* current);

/// Lets Up and Down move the keyboard focus from row to row, as in any list: the rows are the children of `list` that
/// Tab can reach, top to bottom, and what lies inside a row is not one of them. The focus stays at the first and the
/// last row, and a scroll view around follows it; Space or Return then picks the row as a tap does.
void moveFocusWithArrows(QWidget& list);

} // namespace parvelo::ui
