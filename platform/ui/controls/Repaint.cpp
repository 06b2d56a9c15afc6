#include "platform/ui/controls/Repaint.h"

namespace parvelo::ui {

namespace {

/// None if an effect on the way may draw the widget somewhere else.
QWidget* opaqueAncestor(QWidget& widget)
{
    QWidget* ancestor = &widget;
    while (!ancestor->graphicsEffect() && !ancestor->isWindow()) {
        if (ancestor->testAttribute(Qt::WA_OpaquePaintEvent)) {
            return ancestor;
        }
        ancestor = ancestor->parentWidget();
    }
    return nullptr;
}

} // namespace

void updateFromOpaqueAncestor(QWidget& widget)
{
    QWidget* ancestor = widget.isVisible() ? opaqueAncestor(widget) : nullptr;
    if (ancestor) {
        ancestor->update(QRect(widget.mapTo(ancestor, QPoint()), widget.size()));
    } else {
        widget.update();
    }
}

} // namespace parvelo::ui
