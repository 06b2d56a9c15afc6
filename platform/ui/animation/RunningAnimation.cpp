#include "platform/ui/animation/RunningAnimation.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/time/Clock.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace parvelo::ui {

namespace {

constexpr Seconds frameInterval = std::chrono::milliseconds(16);

/// A still screen has no earlier frame to keep pace with, so a movement begins as soon as it can be seen.
constexpr Seconds firstFrameInterval = std::chrono::milliseconds(4);
/// Absorbs the rounding of the clock's readings, so that no frame is left over at the end.
constexpr Seconds tolerance = std::chrono::microseconds(1);

int liveAnimations = 0;

/// Frames fall on whole intervals from the start, however early or late the last one came.
Seconds untilNextBeat(Seconds elapsed)
{
    return frameInterval * (std::floor((elapsed + tolerance) / frameInterval) + 1) - elapsed;
}

} // namespace

RunningAnimation::RunningAnimation(QObject* owner, QString key, Timing timing, AnimationStep step,
                                   AnimationCompletion completion)
    : QObject(owner)
    , m_key(std::move(key))
    , m_timing(std::move(timing))
    , m_step(std::move(step))
    , m_completion(std::move(completion))
{
    ++liveAnimations;
}

RunningAnimation::~RunningAnimation()
{
    --liveAnimations;
}

RunningAnimation* RunningAnimation::find(const QObject* owner, const QString& key)
{
    for (QObject* child : owner->children()) {
        auto* animation = dynamic_cast<RunningAnimation*>(child);
        if (animation && !animation->m_isOver && animation->m_key == key)
            return animation;
    }
    return nullptr;
}

int RunningAnimation::count()
{
    return liveAnimations;
}

void RunningAnimation::start()
{
    if (m_timing.duration + m_timing.delay <= Seconds::zero()) {
        completeSoon(true);
        callIfSet(m_step, 1.0);
        return;
    }
    m_startTime = Clock::current()->uptime() + m_timing.delay;
    scheduleFrame(m_timing.delay + std::min(firstFrameInterval, m_timing.duration));
}

void RunningAnimation::stop()
{
    completeSoon(false);
}

void RunningAnimation::advance()
{
    const Seconds elapsed = Clock::current()->uptime() - m_startTime;
    const Seconds remaining = m_timing.duration - elapsed;
    if (remaining > tolerance) {
        scheduleFrame(std::min(untilNextBeat(elapsed), remaining));
        callIfSet(m_step, m_timing.curve.progressAt(elapsed / m_timing.duration));
        return;
    }

    m_isOver = true;
    const QPointer<RunningAnimation> self(this);
    callIfSet(m_step, 1.0);
    if (self)
        complete(true);
}

void RunningAnimation::scheduleFrame(Seconds delay)
{
    m_frameTimer.startOnce(delay, [this] { advance(); });
}

void RunningAnimation::completeSoon(bool finished)
{
    m_isOver = true;
    m_frameTimer.stop();
    DispatchQueue::main().async(ifAlive(this, [this, finished] { complete(finished); }));
}

void RunningAnimation::complete(bool finished)
{
    AnimationCompletion completion = std::move(m_completion);
    delete this;
    callOnce(completion, finished);
}

} // namespace parvelo::ui
