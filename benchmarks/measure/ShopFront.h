#pragma once

#include <QWidget>

namespace parvelo::benchmarks {

/// Gives a window the least that a shop shows: a line of text and a button.
void addShopFront(QWidget& window);

} // namespace parvelo::benchmarks
