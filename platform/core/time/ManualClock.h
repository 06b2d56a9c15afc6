#pragma once

#include "platform/core/Guarded.h"
#include "platform/core/time/AlarmSchedule.h"
#include "platform/core/time/Clock.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

namespace parvelo {

/// A clock that stands still until it is advanced. Install it through `Clock::current()`. Its machine's clock starts
/// where the real one stood when it was made, so that another process can judge a moment that it gives, or at `boot`,
/// and moves as it is advanced; or it is the real one.
class ManualClock final : public Clock {
public:
    /// For a process that stands for an application of its own among others on the machine: advancing it skips
    /// waits without making a moment that another process noted on the machine's clock come sooner.
    enum class MachineClock { real };

    explicit ManualClock(const QDateTime& start, const std::optional<BootTime>& boot = std::nullopt);
    ManualClock(const QDateTime& start, MachineClock machine);

    /// Moves time forward from the main thread. Each alarm rings at its own moment, and the queues
    /// run dry before time moves on, so work scheduled by fired work fires too if it falls due.
    void advance(Seconds span);
    /// Changes wall time alone, as a user who sets the date does.
    void setNow(const QDateTime& now);

    [[nodiscard]] std::size_t pendingAlarmCount() const;

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] Seconds uptime() const override;
    [[nodiscard]] BootTime bootTime() const override;
    AlarmId setAlarm(Seconds delay, std::function<void()> ring) override;
    void cancelAlarm(AlarmId id) override;

private:
    struct State {
        QDateTime origin;
        std::chrono::nanoseconds elapsed{};
        AlarmSchedule alarms;
    };

    /// Moves to the next alarm up to `limit` and returns it, or moves to `limit` and returns none.
    AlarmSchedule::Ring stepTowards(std::chrono::nanoseconds limit);

    /// Where its machine's clock started, unless that is the real one.
    const std::optional<BootTime> m_bootOrigin;
    Guarded<State> m_state;
};

} // namespace parvelo
