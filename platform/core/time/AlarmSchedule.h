#pragma once

#include "platform/core/time/Clock.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace parvelo {

/// A clock's pending alarms, by deadline and then in the order they were set. Not thread-safe.
/// Closures are handed back rather than destroyed, so that the clock can drop them outside its lock.
class AlarmSchedule {
public:
    using Deadline = std::chrono::nanoseconds;
    using Ring = std::function<void()>;

    Clock::AlarmId add(Deadline deadline, Ring ring);
    /// Empty if the alarm is not pending.
    [[nodiscard]] Ring take(Clock::AlarmId id);
    /// The earliest alarm; the schedule must not be empty.
    [[nodiscard]] Ring takeNext();

    [[nodiscard]] std::optional<Deadline> nextDeadline() const;
    [[nodiscard]] std::size_t size() const { return m_alarms.size(); }

private:
    std::map<std::pair<Deadline, Clock::AlarmId>, Ring> m_alarms;
    std::unordered_map<Clock::AlarmId, Deadline> m_deadlines;
    Clock::AlarmId m_lastId = 0;
};

} // namespace parvelo
