#include "platform/ui/screens/ContainerView.h"

#include "platform/core/Callback.h"
#include "platform/ui/text/Responder.h"

#include <QKeyEvent>
#include <utility>

namespace parvelo::ui {

ContainerView::ContainerView(QWidget* area)
    : View(area)
{
    setGeometry(area->rect());
}

void ContainerView::markLeaving()
{
    if (!std::exchange(m_isLeaving, true))
        callIfSet(onLeave);
}

void ContainerView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!event->isAutoRepeat())
            callIfSet(onEscape);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down must not pay again and again.
        if (!event->isAutoRepeat())
            callIfSet(onReturn);
        break;
    default: View::keyPressEvent(event);
    }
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
