/*
 * Turns mouse and key events into taps, and the changes on the way into one notification. A left
 * press starts tracking, moves switch the highlight, and a release inside ends in tap(), as a
 * fresh activation key does directly. Since a closure may destroy the control, whatever can run
 * one comes last in a handler or is followed by a QPointer check; new code has to keep to that.
 */
#include "platform/ui/controls/Control.h"

#include "platform/core/Callback.h"
#include "platform/ui/application/KeyRepeats.h"
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/KeyboardOperation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <utility>

namespace parvelo::ui {

Control::Control(QWidget* parent)
    : View(parent)
{
    followKeyRepeats();
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleRole(*this, QAccessible::Button);
}

ControlState Control::state() const
{
    if (!isEnabled()) {
        return ControlState::disabled;
    }
    if (m_isHighlighted) {
        return ControlState::highlighted;
    }
    return m_isSelected ? ControlState::selected : ControlState::normal;
}

void Control::setHighlighted(bool highlighted)
{
    // The exchange yields the old value, so setting the same value again notifies nobody.
    if (std::exchange(m_isHighlighted, highlighted) != highlighted) {
        notifyStateChange();
    }
}

void Control::setSelected(bool selected)
{
    if (std::exchange(m_isSelected, selected) != selected) {
        notifyStateChange();
    }
}

void Control::tap()
{
    if (isEnabled()) {
        didTap();
    }
}

void Control::cancelTracking()
{
    // Only a press in progress is undone; a highlight that other code set without one stays.
    if (std::exchange(m_isTracking, false)) {
        setHighlighted(false);
    }
}

void Control::didTap()
{
    callIfSet(onTap);
}

bool Control::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool result = View::event(event);
    // A control hidden during a press may get no release, and would otherwise come back
    // highlighted.
    if (type == QEvent::Hide) {
        cancelTracking();
    } else if (type == QEvent::EnabledChange) {
        // Cleared directly, not through cancelTracking(), so that one notification covers both the
        // lost highlight and the change of enabling.
        m_isTracking = false;
        m_isHighlighted = false;
        notifyStateChange();
    }
    return result;
}

void Control::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    drawFocusRing(painter, *this, focusRingArea());
}

void Control::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // No press begins in the pause, so that one that ends after it is no click either.
    if (isInPauseOnShow(*this)) {
        // The event stays accepted, so the press does not travel on to the parent either.
        return;
    }
    const QPointer self(this);
    m_isTracking = true;
    setHighlighted(true);
    if (self) {
        callIfSet(onTouchDown);
    }
}

void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a quick pair as a double-click; without this, fast clicking
    // would lose every other tap.
    mousePressEvent(event);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isTracking) {
        // Tracking goes on outside, so dragging back in restores the highlight.
        setHighlighted(rect().contains(event->position().toPoint()));
    }
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_isTracking) {
        return;
    }
    // Settled before cancelTracking(), whose notification may change or destroy the control. If
    // that disables it, tap() still declines.
    const bool isTap =
        rect().contains(event->position().toPoint()) && acceptsInteraction(*this) && !isInPauseOnShow(*this);
    const QPointer self(this);
    cancelTracking();
    if (self && isTap) {
        tap();
    }
}

void Control::keyPressEvent(QKeyEvent* event)
{
    if (!isActivationKeyCode(event->key()) || !acceptsInteraction(*this)) {
        View::keyPressEvent(event);
        return;
    }
    // A repeat, or a press before the customer can have seen the control, is taken here, so that it works no other
    // control either, such as the screen's main button.
    if (isActivationKey(*event) && !isInPauseOnShow(*this)) {
        tap();
    }
}

void Control::notifyStateChange()
{
    update();
    stateDidChange();
    // Last, because the closure may destroy the control: no member may be touched after it.
    callIfSet(onStateChange);
}

} // namespace parvelo::ui
