/*
 * Turns a touch into a drag and measures it. touchBegan sets the origin and the first sample;
 * later samples pass through record before the state changes, so handlers read a translation and
 * velocity that include the current one. The samples outlive the touch until the next one begins.
 */
#include "platform/ui/gestures/PanGestureRecognizer.h"

#include "platform/core/time/Seconds.h"
#include "platform/ui/controls/View.h"

#include <QLineF>
#include <cmath>

namespace parvelo::ui {

namespace {

constexpr double startDistance = 8;
constexpr std::chrono::milliseconds velocityWindow{100};

/// Dragging the mouse in a text input or a web page selects text.
bool selectsText(const Touch& touch)
{
    const bool isForeign = !dynamic_cast<const View*>(touch.receiver.data());
    // A null receiver counts as foreign, so the attribute test never dereferences it.
    return touch.isMouse && (isForeign || touch.receiver->testAttribute(Qt::WA_InputMethodEnabled));
}

} // namespace

PanGestureRecognizer::PanGestureRecognizer(QWidget* view, std::function<void(PanGestureRecognizer&)> handler)
    : GestureRecognizer(view)
{
    if (handler)
        addHandler([this, handler = std::move(handler)](GestureRecognizer&) { handler(*this); });
}

QPointF PanGestureRecognizer::translation() const
{
    return m_recentTouches.empty() ? QPointF() : m_recentTouches.back().globalPosition - m_origin;
}

QPointF PanGestureRecognizer::velocity() const
{
    if (m_recentTouches.empty())
        return {};
    const Touch& first = m_recentTouches.front();
    const Touch& last = m_recentTouches.back();
    const Seconds span = last.timestamp - first.timestamp;
    // A single sample, or samples with equal times, give zero rather than a division by zero.
    // Moving 50 points in 100 ms gives 500.
    return span > Seconds::zero() ? (last.globalPosition - first.globalPosition) / span.count() : QPointF();
}

bool PanGestureRecognizer::isAlong(Qt::Orientation axis) const
{
    // A tie counts as vertical, and so does no movement at all.
    const bool isVertical = std::abs(translation().y()) >= std::abs(translation().x());
    return isVertical == (axis == Qt::Vertical);
}

void PanGestureRecognizer::touchBegan(const Touch& touch)
{
    m_origin = touch.globalPosition;
    m_recentTouches = {touch};
}

void PanGestureRecognizer::touchMoved(const Touch& touch)
{
    record(touch);
    const QPointer<PanGestureRecognizer> self(this);
    if (state() == GestureState::possible && QLineF(m_origin, touch.globalPosition).length() >= startDistance)
        setState(isTakenByDescendant(touch) && selectsText(touch) ? GestureState::failed : GestureState::began);
    // The handlers of `began` may have deleted the recogniser, hence the check. If shouldBegin
    // refused, the state is `failed` and no `changed` follows.
    if (self && (state() == GestureState::began || state() == GestureState::changed))
        setState(GestureState::changed);
}

void PanGestureRecognizer::touchEnded(const Touch& touch)
{
    record(touch);
    setState(state() == GestureState::possible ? GestureState::failed : GestureState::ended);
}

void PanGestureRecognizer::record(const Touch& touch)
{
    // Two samples are always kept, so that a slow drag still has a direction.
    m_recentTouches.push_back(touch);
    // With samples at 0, 50 and 120 ms the first is dropped, being 120 ms old; with only 0 and 300
    // ms both stay.
    while (m_recentTouches.size() > 2 && touch.timestamp - m_recentTouches.front().timestamp > velocityWindow)
        m_recentTouches.pop_front();
}

} // namespace parvelo::ui
