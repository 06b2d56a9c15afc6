/*
 * Watches the whole application's mouse events while the button is shown, because presses in the
 * margin go to other widgets. A press that takesPress() accepts sets m_isPressed, and from then on
 * moves and the release are claimed too, wherever they happen. Claimed events go through track()
 * to Button::event() and no longer reach their receiver.
 */
#include "kits/design/buttons/BiggestTouchAreaButton.h"

#include "platform/ui/application/WatchedWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace parvelo::design {

namespace {

/// The stacking position of the widget, and of each of its ancestors, from the window down.
QList<qsizetype> stackingPath(const QWidget& widget)
{
    QList<qsizetype> path;
    for (const QWidget* level = &widget; !level->isWindow(); level = level->parentWidget()) {
        // Child 2 of a panel that is child 0 of the window gets {0, 2}; a window itself gets an
        // empty path.
        path.prepend(level->parentWidget()->children().indexOf(level));
    }
    return path;
}

bool liesInFront(const QWidget& widget, const QWidget& other)
{
    // Lists compare item by item, so {0, 5} lies behind {1}. The button's own children do not
    // count as in front of it.
    return !other.isAncestorOf(&widget) && stackingPath(other) < stackingPath(widget);
}

} // namespace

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
    if (!event->isPointerEvent() || !ui::watchedWidget(watched)) {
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
    // Clears the flag as it reads it, so moves after the release pass on to their receivers.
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
    if (static_cast<const QWidget*>(receiver)->window() != window() || visibleRegion().isEmpty()) {
        return false;
    }
    const QWidget* pressed = window()->childAt(mapTo(window(), point));
    return !pressed || !liesInFront(*pressed, *this);
}

void BiggestTouchAreaButton::track(const QMouseEvent& event)
{
    const QPoint point = mapFromGlobal(event.globalPosition()).toPoint();
    // A point in the margin is reported as the centre, so that Button sees it as inside itself.
    // The direct call to Button::event() bypasses the application's filters, so the copy is not
    // caught again.
    QMouseEvent moved(event.type(), pointInside(point) ? rect().center() : point, event.globalPosition(),
                      event.button(), event.buttons(), event.modifiers());
    Button::event(&moved);
}

} // namespace parvelo::design
