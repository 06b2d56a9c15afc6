#pragma once

#include "platform/core/time/AlarmSchedule.h"
#include "platform/core/time/Clock.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace parvelo {

/// Real time. One thread, started with the first alarm, sleeps until the next one is due.
class SystemClock final : public Clock {
public:
    /// Lives as long as the process.
    [[nodiscard]] static SystemClock& instance();
    /// What the machine's clock reads now, whatever clock is current.
    [[nodiscard]] static BootTime machineBootTime();

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] Seconds uptime() const override;
    [[nodiscard]] BootTime bootTime() const override;
    AlarmId setAlarm(Seconds delay, std::function<void()> ring) override;
    void cancelAlarm(AlarmId id) override;

private:
    SystemClock() = default;

    [[noreturn]] void ringAlarms();
    AlarmSchedule::Ring awaitDueAlarm();

    std::once_flag m_threadStarted;
    std::mutex m_mutex;
    std::condition_variable m_scheduleChanged;
    AlarmSchedule m_alarms;
};

} // namespace parvelo
