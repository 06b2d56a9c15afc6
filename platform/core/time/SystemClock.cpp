#include "platform/core/time/SystemClock.h"

#include <chrono>
#include <thread>
#include <utility>

namespace parvelo {

namespace {

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

SystemClock& SystemClock::instance()
{
    static auto& clock = *new SystemClock;
    return clock;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

Seconds SystemClock::uptime() const
{
    return steadyNow();
}

Clock::AlarmId SystemClock::setAlarm(Seconds delay, std::function<void()> ring)
{
    std::call_once(m_threadStarted, [this] { std::thread(&SystemClock::ringAlarms, this).detach(); });
    const std::scoped_lock lock(m_mutex);
    m_scheduleChanged.notify_one();
    return m_alarms.add(steadyNow() + clampedDelay(delay), std::move(ring));
}

void SystemClock::cancelAlarm(AlarmId id)
{
    AlarmSchedule::Ring droppedAfterUnlocking;
    const std::scoped_lock lock(m_mutex);
    droppedAfterUnlocking = m_alarms.take(id);
}

void SystemClock::ringAlarms()
{
    while (true) {
        const AlarmSchedule::Ring ring = awaitDueAlarm();
        ring();
    }
}

AlarmSchedule::Ring SystemClock::awaitDueAlarm()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        const auto deadline = m_alarms.nextDeadline();
        if (!deadline) {
            m_scheduleChanged.wait(lock);
        } else if (*deadline > steadyNow()) {
            m_scheduleChanged.wait_until(lock, std::chrono::steady_clock::time_point(*deadline));
        } else {
            return m_alarms.takeNext();
        }
    }
}

} // namespace parvelo
