#include "kits/design/buttons/BiggestTouchAreaButton.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace parvelo::design {

bool BiggestTouchAreaButton::pointInside(QPoint point) const
{
    return rect().adjusted(-dxMargin, -dyMargin, dxMargin, dyMargin).contains(point);
}

bool BiggestTouchAreaButton::event(QEvent* event)
{
    // Qt sends a widget no press from outside its rectangle, so those are picked up on their way to the neighbours.
    if (event->type() == QEvent::Show) {
        QCoreApplication::instance()->installEventFilter(this);
    } else if (event->type() == QEvent::Hide) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_isPressed = false;
    }
    return Button::event(event);
}

bool BiggestTouchAreaButton::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType()) {
        return false;
    }
    bool isOurs = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_isPressed = takesPress(watched, *static_cast<QMouseEvent*>(event));
        isOurs = m_isPressed;
        break;
    case QEvent::MouseMove: isOurs = m_isPressed; break;
    case QEvent::MouseButtonRelease: isOurs = std::exchange(m_isPressed, false); break;
    default: break;
    }
    if (isOurs) {
        event->accept();
        track(*static_cast<QMouseEvent*>(event));
    }
    return isOurs;
}

bool BiggestTouchAreaButton::takesPress(const QObject* receiver, const QMouseEvent& press) const
{
    const QPoint point = mapFromGlobal(press.globalPosition()).toPoint();
    if (press.button() != Qt::LeftButton || !pointInside(point) || !ui::acceptsInteraction(*this)) {
        return false;
    }
    return isNotCoveredBy(window()->childAt(mapTo(window(), point)))
           && static_cast<const QWidget*>(receiver)->window() == window();
}

bool BiggestTouchAreaButton::isNotCoveredBy(const QWidget* widget) const
{
    if (widget == parentWidget()) {
        return true;
    }
    while (widget && widget->parentWidget() != parentWidget()) {
        widget = widget->parentWidget();
    }
    if (!widget || isWindow()) {
        return false;
    }
    const QObjectList& stackingOrder = parentWidget()->children();
    return stackingOrder.indexOf(widget) <= stackingOrder.indexOf(this);
}

void BiggestTouchAreaButton::track(const QMouseEvent& event)
{
    const QPoint point = mapFromGlobal(event.globalPosition()).toPoint();
    QMouseEvent moved(event.type(), pointInside(point) ? rect().center() : point, event.globalPosition(),
                      event.button(), event.buttons(), event.modifiers());
    Button::event(&moved);
}

} // namespace parvelo::design
