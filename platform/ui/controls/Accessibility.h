#pragma once

#include <QAccessible>

class QWidget;

namespace parvelo::ui {

/// Tells assistive tools what kind of thing a self-painted widget is. They can press a `Control` and read the
/// text of an input.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace parvelo::ui
