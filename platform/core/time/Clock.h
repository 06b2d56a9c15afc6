#pragma once

#include "platform/core/Replaceable.h"
#include "platform/core/time/Seconds.h"

#include <QDateTime>

#include <cstdint>
#include <functional>

namespace parvelo {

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

    /// Calls `ring` after `delay`, on a thread of the clock's choice, which it must not hold up.
    /// This is what queues and timers are made of; other code uses those.
    virtual AlarmId setAlarm(Seconds delay, std::function<void()> ring) = 0;
    virtual void cancelAlarm(AlarmId id) = 0;
};

} // namespace parvelo
