#pragma once

#include <QPoint>

namespace parvelo::ui {

class TextInput;

/// Opens the cut, copy and paste menu of an input at a point of the screen, and returns at once.
void showEditMenu(TextInput& input, QPoint globalPosition);

} // namespace parvelo::ui
