#pragma once

#include "platform/core/Replaceable.h"
#include "platform/core/time/Seconds.h"

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <functional>

namespace parvelo {

/// A moment on the machine's clock that counts from its start, time asleep included, and that no setting of the wall
/// clock moves: the same in every process until the machine starts again.
struct BootTime {
    /// Tells one start of the machine from another.
    QByteArray bootId;
    std::chrono::milliseconds sinceBoot{};

    bool operator==(const BootTime&) const = default;
};

/// The one source of time, behind every queue and timer: `Clock::current()->now()`.
class Clock {
public:
    using AlarmId = std::uint64_t;

    virtual ~Clock() = default;

    [[nodiscard]] static Replaceable<Clock>& current();

    /// Wall time, in UTC.
    [[nodiscard]] virtual QDateTime now() const = 0;
    /// Monotonic time since an arbitrary moment, for measuring spans.
    [[nodiscard]] virtual Seconds uptime() const = 0;
    /// The machine's clock, for a moment that another process is to judge.
    [[nodiscard]] virtual BootTime bootTime() const = 0;

    /// Calls `ring` after `delay`, on a thread of the clock's choice, which it must not hold up.
    /// This is what queues and timers are made of; other code uses those.
    virtual AlarmId setAlarm(Seconds delay, std::function<void()> ring) = 0;
    virtual void cancelAlarm(AlarmId id) = 0;
};

} // namespace parvelo
