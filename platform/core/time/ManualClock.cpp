/*
 * Keeps time as a wall-clock origin plus an elapsed span, guarded together with the alarms, so
 * that one change moves wall time and uptime alike. `advance` alternates between letting the
 * queues run dry and stepping to the next alarm.
 */
#include "platform/core/time/ManualClock.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Dates.h"
#include "platform/core/time/SystemClock.h"

#include <algorithm>
#include <utility>

namespace parvelo {

ManualClock::ManualClock(const QDateTime& start, const std::optional<BootTime>& boot)
    : m_bootOrigin(boot.value_or(SystemClock::machineBootTime()))
{
    setNow(start);
}

ManualClock::ManualClock(const QDateTime& start, MachineClock /*machine*/)
    : m_bootOrigin(std::nullopt)
{
    setNow(start);
}

void ManualClock::advance(Seconds span)
{
    // The limit is fixed before anything runs, so alarms set along the way ring only if they fall
    // within it.
    const auto limit = m_state.with([&](const State& state) { return state.elapsed + clampedDelay(span); });
    waitUntilQueuesIdle();
    while (const AlarmSchedule::Ring ring = stepTowards(limit)) {
        // Called outside `with`, so that the ring may set or cancel alarms itself.
        ring();
        waitUntilQueuesIdle();
    }
}

AlarmSchedule::Ring ManualClock::stepTowards(std::chrono::nanoseconds limit)
{
    return m_state.with([&](State& state) {
        const auto deadline = state.alarms.nextDeadline();
        const bool isDue = deadline && *deadline <= limit;
        // The maximum keeps time from running back when the deadline or limit is already behind.
        state.elapsed = std::max(state.elapsed, isDue ? *deadline : limit);
        return isDue ? state.alarms.takeNext() : AlarmSchedule::Ring();
    });
}

void ManualClock::setNow(const QDateTime& now)
{
    // The elapsed span is subtracted because `now` adds it again: with 60 s elapsed, setting 12:00
    // stores 11:59.
    m_state.with([&](State& state) { state.origin = addingSeconds(now.toUTC(), -state.elapsed); });
}

std::size_t ManualClock::pendingAlarmCount() const
{
    return m_state.with([](const State& state) { return state.alarms.size(); });
}

QDateTime ManualClock::now() const
{
    return m_state.with([](const State& state) { return addingSeconds(state.origin, state.elapsed); });
}

Seconds ManualClock::uptime() const
{
    return m_state.with([](const State& state) { return state.elapsed; });
}

BootTime ManualClock::bootTime() const
{
    if (!m_bootOrigin) {
        return SystemClock::machineBootTime();
    }
    const auto elapsed = m_state.with([](const State& state) { return state.elapsed; });
    return {.bootId = m_bootOrigin->bootId,
            .sinceBoot = m_bootOrigin->sinceBoot + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed)};
}

Clock::AlarmId ManualClock::setAlarm(Seconds delay, std::function<void()> ring)
{
    return m_state.with(
        [&](State& state) { return state.alarms.add(state.elapsed + clampedDelay(delay), std::move(ring)); });
}

void ManualClock::cancelAlarm(AlarmId id)
{
    // Returning the ring hands it out of `with`, so what it captured is destroyed outside the
    // guard.
    m_state.with([&](State& state) { return state.alarms.take(id); });
}

} // namespace parvelo
