#pragma once

#include "platform/core/Subscription.h"
#include "platform/core/time/ManualClock.h"
#include "platform/core/time/Seconds.h"

#include <QDateTime>

#include <memory>

namespace parvelo::test {

/// Stops the clock of every queue and timer for as long as it lives. Declare it before the objects
/// under test: work that was delayed earlier stays on the real clock.
class ManualTime {
public:
    /// Starts at 2024-03-01T12:00:00Z.
    ManualTime();
    explicit ManualTime(const QDateTime& start);
    /// With the machine's real clock, which advancing does not move.
    ManualTime(const QDateTime& start, ManualClock::MachineClock machine);

    /// Fires what falls due, in order, and returns once all queues are idle. Zero only does the latter.
    void advance(Seconds span);

    [[nodiscard]] QDateTime now() const { return m_clock->now(); }
    [[nodiscard]] ManualClock& clock() const { return *m_clock; }

private:
    std::shared_ptr<ManualClock> m_clock;
    Subscription m_override;
};

} // namespace parvelo::test
