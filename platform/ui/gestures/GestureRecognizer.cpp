/*
 * Holds the state of one gesture and announces its changes. Touch hooks of a subclass call
 * setState, which may ask shouldBegin, has the shared dispatcher settle the rivals and then runs
 * the handlers. finishTouch brings the recogniser back to `possible`, cancelling a gesture in
 * flight on the way. A handler may delete the recogniser, so members are used after such calls
 * only once a QPointer has shown it still exists.
 */
#include "platform/ui/gestures/GestureRecognizer.h"

#include "platform/ui/gestures/GestureDispatcher.h"

namespace parvelo::ui {

GestureRecognizer::GestureRecognizer(QWidget* view)
    : QObject(view)
{
    GestureDispatcher::shared().recognizerCreated();
}

GestureRecognizer::~GestureRecognizer()
{
    GestureDispatcher::shared().recognizerDestroyed();
}

QWidget* GestureRecognizer::view() const
{
    return static_cast<QWidget*>(parent());
}

QPointF GestureRecognizer::location(const QWidget* widget) const
{
    return widget ? widget->mapFromGlobal(m_globalPosition) : m_globalPosition;
}

void GestureRecognizer::addHandler(Handler handler)
{
    if (handler)
        m_handlers.push_back(std::move(handler));
}

void GestureRecognizer::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    if (enabled)
        return;
    GestureDispatcher::shared().drop(*this);
    finishTouch();
}

void GestureRecognizer::remove()
{
    // Cleared first, so that the cancellation setEnabled may cause reaches no handler.
    m_handlers.clear();
    setEnabled(false);
    setParent(nullptr);
    // Deferred, because the caller may be a handler that this object is still running.
    deleteLater();
}

void GestureRecognizer::setState(GestureState state)
{
    const QPointer<GestureRecognizer> self(this);
    // Only the step out of `possible` asks shouldBegin and beats the rivals; began to changed does
    // neither.
    const bool recognizes =
        m_state == GestureState::possible && (state == GestureState::began || state == GestureState::ended);
    m_state = recognizes && shouldBegin && !shouldBegin() ? GestureState::failed : state;
    if (m_state == GestureState::failed || m_state == GestureState::possible)
        return;

    if (recognizes)
        GestureDispatcher::shared().didRecognize(*this);
    if (!self)
        return;
    // Iterates over a copy, since a handler may add or clear handlers. Once one of them moves the
    // state on, the rest are skipped.
    for (const Handler& handler : std::vector(m_handlers)) {
        if (self && m_state == state)
            handler(*this);
    }
}

void GestureRecognizer::touchCancelled()
{
    setState(isInFlight() ? GestureState::cancelled : GestureState::failed);
}

bool GestureRecognizer::canPrevent(const GestureRecognizer&) const
{
    return true;
}

bool GestureRecognizer::isTakenByDescendant(const Touch& touch) const
{
    return touch.receiver != view() && view()->isAncestorOf(touch.receiver);
}

bool GestureRecognizer::isInFlight() const
{
    return m_state == GestureState::began || m_state == GestureState::changed;
}

bool GestureRecognizer::followsTouch() const
{
    return m_state == GestureState::possible || isInFlight();
}

void GestureRecognizer::finishTouch()
{
    const QPointer<GestureRecognizer> self(this);
    if (isInFlight())
        touchCancelled();
    if (!self)
        return;
    m_state = GestureState::possible;
    reset();
}

} // namespace parvelo::ui
