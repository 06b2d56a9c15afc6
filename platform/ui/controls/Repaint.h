#pragma once

#include <QWidget>

namespace parvelo::ui {

/// Like `update()`, for a view that changes often. Qt repaints what lies under a translucent widget from the window up,
/// covered screens included; asked through an opaque ancestor, it starts from there.
void updateFromOpaqueAncestor(QWidget& widget);

} // namespace parvelo::ui
