/*
 * Watches the application's mouse events and passes each left-button touch to the gesture
 * recognizers found on the pressed widget and its ancestors. A press collects them, moves and the
 * release are delivered to those still following, and endTouch finishes them. When one recognizes,
 * didRecognize cancels its rivals and may take the touch from the widget, which then gets a
 * release far outside while the filter swallows the real events that follow. Hooks can call back
 * into the dispatcher or delete objects, so loops run over copies and check each entry again.
 */
#include "platform/ui/gestures/GestureDispatcher.h"

#include "platform/ui/application/WatchedWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScopedValueRollback>
#include <utility>

namespace parvelo::ui {

namespace {

/// A release here ends a widget's press without being a click.
constexpr QPointF farOutside(-100000, -100000);

bool allowsCompany(const GestureRecognizer& recognizer, const GestureRecognizer& other)
{
    return recognizer.shouldRecognizeSimultaneouslyWith && recognizer.shouldRecognizeSimultaneouslyWith(other);
}

} // namespace

void endPressWithoutClick(QObject& receiver, const QMouseEvent* release)
{
    // Without a real release, a left-button one from the primary pointing device is made up.
    // sendEvent delivers before it returns, so the event can live on the stack.
    QMouseEvent elsewhere(QEvent::MouseButtonRelease, farOutside, farOutside,
                          release ? release->button() : Qt::LeftButton, release ? release->buttons() : Qt::NoButton,
                          release ? release->modifiers() : Qt::NoModifier,
                          release ? release->pointingDevice() : QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(&receiver, &elsewhere);
}

GestureDispatcher& GestureDispatcher::shared()
{
    // Never destroyed: a host's static widgets may outlive any static of ours.
    static auto* const dispatcher = new GestureDispatcher;
    return *dispatcher;
}

void GestureDispatcher::recognizerCreated()
{
    // The filter is installed for the first recognizer and removed with the last, so the
    // application object must exist before any recognizer is created.
    if (m_recognizerCount++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
}

void GestureDispatcher::recognizerDestroyed()
{
    if (--m_recognizerCount > 0)
        return;
    m_isTouching = false;
    // The last recognizer may outlive the application object, in which case there is nothing to
    // remove the filter from.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void GestureDispatcher::didRecognize(GestureRecognizer& winner)
{
    // Both answers are read before any rival is told, and the winner is not used once the
    // cancelling starts.
    const bool cancelsTouch = winner.cancelsTouchesInView;
    const bool isContinuous = winner.isInFlight();
    Recognizers rivals = m_recognizers;
    std::erase_if(rivals, [&](const auto& other) { return !other || !areRivals(winner, *other); });

    for (const auto& rival : rivals) {
        // A winner in flight cancels all its rivals; one that is not leaves rivals already in
        // flight running. An earlier cancellation may have deleted this rival, hence the null
        // check.
        if (rival && (isContinuous || !rival->isInFlight()))
            rival->touchCancelled();
    }
    if (cancelsTouch)
        cancelTouchInView();
}

void GestureDispatcher::drop(GestureRecognizer& recognizer)
{
    std::erase(m_recognizers, &recognizer);
}

bool GestureDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The release sent by cancelTouchInView passes through this filter too; it must reach the
    // widget without ending the touch here.
    if (!event->isPointerEvent() || !watchedWidget(watched) || m_isSendingCancellation)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it begins a touch as well.
    case QEvent::MouseButtonDblClick: return press(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return release(*static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

GestureDispatcher::Recognizers GestureDispatcher::recognizersAround(QWidget* widget)
{
    Recognizers recognizers;
    // Goes from the pressed widget up to its window, so inner recognizers hear of a touch before
    // outer ones.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        for (QObject* child : widget->children()) {
            auto* recognizer = dynamic_cast<GestureRecognizer*>(child);
            if (recognizer && recognizer->isEnabled() && widget->isEnabled())
                recognizers.emplace_back(recognizer);
        }
    }
    return recognizers;
}

bool GestureDispatcher::areRivals(const GestureRecognizer& winner, const GestureRecognizer& other)
{
    // Consent from either side is enough to let both recognize.
    return &other != &winner && other.followsTouch() && winner.canPrevent(other) && !allowsCompany(winner, other)
           && !allowsCompany(other, winner);
}

bool GestureDispatcher::press(QWidget* widget, const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;

    // A press that a widget ignores comes by again on its way to the parent.
    if (m_isTouching && isCurrentSample(event) && widget->isAncestorOf(m_touch.receiver)) {
        // The receiver follows the press upwards, so a later cancellation goes to the last widget
        // it reached. The ancestors' recognizers were already told the first time.
        m_touch.receiver = widget;
        return false;
    }

    // Finishes a touch whose release never came by, before its state is overwritten.
    endTouch();
    m_isTouching = true;
    m_isTakenFromView = false;
    m_touch.receiver = widget;
    m_touch.isMouse = event.pointingDevice()->type() != QInputDevice::DeviceType::TouchScreen;
    m_recognizers = recognizersAround(widget);
    // The touch and the list must be complete by now, because a hook may recognize at once and
    // call didRecognize.
    deliver(event, &GestureRecognizer::touchBegan);
    return m_isTakenFromView || !m_touch.receiver;
}

bool GestureDispatcher::move(const QMouseEvent& event)
{
    if (!m_isTouching)
        return false;
    // A move without the left button means that the release was missed.
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        endTouch();
        return false;
    }
    if (!isCurrentSample(event))
        deliver(event, &GestureRecognizer::touchMoved);
    return m_isTakenFromView;
}

bool GestureDispatcher::release(const QMouseEvent& event)
{
    if (!m_isTouching || event.button() != Qt::LeftButton)
        return false;
    deliver(event, &GestureRecognizer::touchEnded);
    endTouch();
    // endTouch leaves this flag alone, so it still tells whether the widget has had its substitute
    // release and must not see the real one.
    return m_isTakenFromView;
}

bool GestureDispatcher::isCurrentSample(const QMouseEvent& event) const
{
    return event.globalPosition() == m_touch.globalPosition
           && std::chrono::milliseconds(event.timestamp()) == m_touch.timestamp;
}

void GestureDispatcher::deliver(const QMouseEvent& event, TouchHook hook)
{
    // Stored before the hooks run, so that the same event passing on to a parent is known as a
    // repeat.
    m_touch.globalPosition = event.globalPosition();
    m_touch.timestamp = std::chrono::milliseconds(event.timestamp());
    for (const auto& recognizer : Recognizers(m_recognizers)) {
        // A hook called earlier in this loop may have dropped this recognizer or ended the touch,
        // which empties the list.
        const bool isDropped = std::ranges::find(m_recognizers, recognizer) == m_recognizers.end();
        if (!recognizer || isDropped || !recognizer->followsTouch())
            continue;
        recognizer->m_globalPosition = m_touch.globalPosition;
        (recognizer->*hook)(m_touch);
    }
}

void GestureDispatcher::cancelTouchInView()
{
    // The exchange lets only the first call in a touch send the release; press resets the flag.
    if (std::exchange(m_isTakenFromView, true) || !m_touch.receiver)
        return;
    const QScopedValueRollback sending(m_isSendingCancellation, true);
    endPressWithoutClick(*m_touch.receiver);
}

void GestureDispatcher::endTouch()
{
    m_isTouching = false;
    // The list is emptied before anyone is told, so a call back into the dispatcher finds no touch
    // left to finish.
    for (const auto& recognizer : std::exchange(m_recognizers, {})) {
        if (recognizer)
            recognizer->finishTouch();
    }
}

} // namespace parvelo::ui
