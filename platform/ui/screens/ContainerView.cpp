#include "platform/ui/screens/ContainerView.h"

#include "platform/core/Callback.h"
#include "platform/ui/text/Responder.h"

#include <QKeyEvent>

namespace parvelo::ui {

ContainerView::ContainerView(QWidget* area)
    : View(area)
{
    setGeometry(area->rect());
}

void ContainerView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        View::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        callIfSet(onEscape);
}

void withdrawFocusFrom(QWidget* widget)
{
    endEditing(widget);
    if (!widget->isAncestorOf(widget->window()->focusWidget()))
        return;
    for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (dynamic_cast<ContainerView*>(ancestor)) {
            ancestor->setFocus();
            return;
        }
    }
}

} // namespace parvelo::ui
