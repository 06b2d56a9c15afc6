#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <functional>
#include <optional>

namespace parvelo::fields {

/// Spaces actions out, and runs only the latest of those that are waiting. Use it on its queue's thread.
class Throttler {
public:
    Throttler(DispatchQueue queue, Seconds minimumDelay);

    /// Runs the action on the queue's next turn, or after the minimum delay if the last one ran no longer ago than
    /// that.
    void throttle(std::function<void()> action);
    /// Drops the action that is waiting.
    void cancel() { m_workItem.cancel(); }

private:
    WorkItem m_workItem;
    std::optional<Seconds> m_previousRun;
    DispatchQueue m_queue;
    Seconds m_minimumDelay;
    Lifetime m_lifetime;
};

} // namespace parvelo::fields
