#include "kits/design/gestures/TouchForwarder.h"

#include "platform/ui/controls/View.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace parvelo::design {

namespace {

void sendMouse(QWidget& target, const QMouseEvent& event)
{
    QMouseEvent copy(event.type(), target.mapFromGlobal(event.globalPosition()), event.scenePosition(),
                     event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                     event.pointingDevice());
    copy.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(&target, &copy);
}

void sendWheel(QWidget* target, const QWheelEvent& event)
{
    // Qt does not pass a wheel event of our own making on to the parents.
    for (QPointer<QWidget> widget = target; widget; widget = widget ? widget->parentWidget() : nullptr) {
        QWheelEvent copy(widget->mapFromGlobal(event.globalPosition()), event.globalPosition(), event.pixelDelta(),
                         event.angleDelta(), event.buttons(), event.modifiers(), event.phase(), event.inverted());
        if (QCoreApplication::sendEvent(widget, &copy) && copy.isAccepted()) {
            return;
        }
    }
}

} // namespace

TouchForwarder::TouchForwarder(QWidget& view, std::function<bool(QPoint)> letsThrough)
    : m_view(view)
    , m_letsThrough(std::move(letsThrough))
{
}

bool TouchForwarder::forward(QEvent& event)
{
    QWidget* target = nullptr;
    switch (event.type()) {
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint point = static_cast<QSinglePointEvent&>(event).position().toPoint();
        target = m_letsThrough(point) ? siblingBehind(point) : nullptr;
        break;
    }
    case QEvent::MouseMove: target = m_pressed; break;
    case QEvent::MouseButtonRelease: target = std::exchange(m_pressed, nullptr); break;
    default: return false;
    }

    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
        m_pressed = target;
    }
    if (!target) {
        return false;
    }
    if (event.type() == QEvent::Wheel) {
        sendWheel(target, static_cast<QWheelEvent&>(event));
    } else {
        sendMouse(*target, static_cast<QMouseEvent&>(event));
    }
    event.accept();
    return true;
}

QWidget* TouchForwarder::siblingBehind(QPoint point) const
{
    if (m_view.isWindow()) {
        return nullptr;
    }
    const QPoint inParent = m_view.mapToParent(point);
    const auto siblings = m_view.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype index = siblings.indexOf(&m_view) - 1; index >= 0; --index) {
        QWidget* sibling = siblings[index];
        if (sibling->geometry().contains(inParent) && ui::acceptsInteraction(*sibling)) {
            QWidget* child = sibling->childAt(sibling->mapFromParent(inParent));
            return child ? child : sibling;
        }
    }
    return nullptr;
}

} // namespace parvelo::design
