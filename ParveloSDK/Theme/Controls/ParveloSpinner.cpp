/*
 * Draws bars that follow one keyframed wave, each a little later than the one before. A start goes
 * from disabled through scheduled to enabled, the last step on the main queue; a stop returns to
 * disabled from either. While enabled, drawing starts the repaint timer and the timer asks for
 * drawing, so the two keep each other going. Positions come from the clock and not from a count of
 * frames, so missed frames don't slow the wave.
 */
#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Clock.h"
#include "platform/ui/animation/Animation.h"

#include <QPainter>
#include <QTimerEvent>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace parvelo {

namespace {

struct Keyframe {
    /// The share of the cycle.
    double time;
    /// In travels; positive is down.
    double offset;
};

// Times must ascend from 0 to exactly 1: `waveOffset` relies on this to find a keyframe on both
// sides. The equal first and last offsets let the cycles join without a jump.
constexpr std::array<Keyframe, 8> keyframes{
    {{0, 0}, {0.125, -1}, {0.25, 1}, {0.375, -1}, {0.5, 1}, {0.625, -1}, {0.75, 0}, {1, 0}}};
constexpr Seconds cycleDuration{2.5};
constexpr Seconds barDelay{0.1};
constexpr int repaintIntervalMs = 16;

double waveOffset(Seconds elapsed)
{
    // Holds a bar at rest until its own delay has passed, and keeps negative times out of the
    // search below.
    if (elapsed <= Seconds::zero()) {
        return 0;
    }
    const double time = std::fmod(elapsed / cycleDuration, 1.0);
    // The time is below 1, so `next` is never the end, and at least 0, so it is never the first.
    // For example, 0.46875 s is 0.1875 of the cycle: between the keyframes at 0.125 and 0.25, with
    // a share of 0.5.
    const auto next = std::ranges::upper_bound(keyframes, time, {}, &Keyframe::time);
    const auto previous = std::prev(next);
    const double share = (time - previous->time) / (next->time - previous->time);
    return ui::interpolate(previous->offset, next->offset, ui::Curve::easeInOut().progressAt(share));
}

} // namespace

ParveloSpinner::ParveloSpinner(QWidget* parent)
    : View(parent)
{
    // Width 3 * 12 + 4 * 16 = 100; height 84 + 2 * 20.16 = 124.32, rounded up to 125 so that the
    // lowest bar position is not cut off.
    setFixedSize(qCeil(totalWidth), qCeil(totalHeight));
}

void ParveloSpinner::startAnimating()
{
    if (m_animationState != AnimationState::disabled) {
        return;
    }
    m_animationState = AnimationState::scheduled;
    // The task does nothing if the spinner is gone by then. After a start, stop and start within
    // one turn two tasks are queued; the first begins the wave and the second finds it enabled and
    // returns.
    DispatchQueue::main().async(ifAlive(this, [this] { startScheduledAnimation(); }));
}

void ParveloSpinner::stopAnimating()
{
    m_animationState = AnimationState::disabled;
    m_repaintTimer.stop();
    update();
}

QRectF ParveloSpinner::barFrame(int index) const
{
    // The rest position lies one travel below the top edge, so an offset of -1 brings the bar to y
    // = 0.
    const QRectF rest(QPointF(index * (barSize.width() + barSpacing), barTravel), barSize);
    if (m_animationState != AnimationState::enabled) {
        return rest;
    }
    // The last bar, index 3, runs 0.3 s behind the first.
    const Seconds elapsed = Clock::current()->uptime() - m_startTime - index * barDelay;
    return rest.translated(0, waveOffset(elapsed) * barTravel);
}

void ParveloSpinner::draw(QPainter& painter)
{
    for (int index = 0; index < barCount; ++index) {
        painter.fillRect(barFrame(index), ProductPalette::buttonBackground);
    }
    // Tells `timerEvent` that the requested frame was drawn. The timer is started here, so a
    // spinner that becomes visible again resumes by being painted.
    m_awaitsFrame = false;
    if (m_animationState == AnimationState::enabled && !m_repaintTimer.isActive()) {
        m_repaintTimer.start(repaintIntervalMs, this);
    }
}

void ParveloSpinner::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_repaintTimer.timerId()) {
        View::timerEvent(event);
        return;
    }
    // The first tick after a frame sets the flag. If the next tick still finds it set, nothing was
    // drawn in between, and the timer stops until `draw` starts it again.
    if (std::exchange(m_awaitsFrame, true)) {
        m_repaintTimer.stop();
    }
    update();
}

void ParveloSpinner::startScheduledAnimation()
{
    // `stopAnimating` may have come between the request and this turn.
    if (m_animationState != AnimationState::scheduled) {
        return;
    }
    m_animationState = AnimationState::enabled;
    m_startTime = Clock::current()->uptime();
    // The first draw in the enabled state starts the timer.
    update();
}

} // namespace parvelo
