/*
 * Reads the system's clocks and rings alarms from one detached thread, which waits for a due
 * alarm, takes it and calls it. The mutex guards the schedule shared with callers. Deadlines are
 * on the steady clock, so setting the wall clock does not move them.
 */
#include "platform/core/time/SystemClock.h"

#include <QFile>
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

namespace parvelo {

namespace {

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// The kernel's name for this start of the machine, which the next start changes.
constexpr char bootIdFile[] = "/proc/sys/kernel/random/boot_id";

QByteArray readBootId()
{
    QFile file(bootIdFile);
    return file.open(QFile::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

BootTime SystemClock::machineBootTime()
{
    static const QByteArray bootId = readBootId();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto sinceBoot = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return {.bootId = bootId, .sinceBoot = std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot)};
}

SystemClock& SystemClock::instance()
{
    // Never destroyed, because the detached thread uses its members until the process ends.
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

BootTime SystemClock::bootTime() const
{
    return machineBootTime();
}

Clock::AlarmId SystemClock::setAlarm(Seconds delay, std::function<void()> ring)
{
    std::call_once(m_threadStarted, [this] { std::thread(&SystemClock::ringAlarms, this).detach(); });
    const std::scoped_lock lock(m_mutex);
    // Notifying before the alarm is added is enough: the woken thread cannot look at the schedule
    // until this lock is released.
    m_scheduleChanged.notify_one();
    return m_alarms.add(steadyNow() + clampedDelay(delay), std::move(ring));
}

void SystemClock::cancelAlarm(AlarmId id)
{
    // Declared before the lock and so destroyed after it: what the ring captured may call the
    // clock from its destructor.
    AlarmSchedule::Ring droppedAfterUnlocking;
    const std::scoped_lock lock(m_mutex);
    droppedAfterUnlocking = m_alarms.take(id);
}

void SystemClock::ringAlarms()
{
    while (true) {
        const AlarmSchedule::Ring ring = awaitDueAlarm();
        // The mutex is free here, so a ring may set further alarms.
        ring();
    }
}

AlarmSchedule::Ring SystemClock::awaitDueAlarm()
{
    std::unique_lock lock(m_mutex);
    // Each wake reads the schedule afresh, which covers spurious wakes, earlier alarms and
    // cancelled ones, for which nobody notifies.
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
