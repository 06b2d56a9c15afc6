#pragma once

#include "platform/core/dispatch/Timer.h"
#include "platform/core/time/Seconds.h"

#include <functional>
#include <optional>

namespace parvelo::acquiring {

/// Keeps the starts of a repeated request at least `delay` apart. For the main queue.
class RepeatedRequestHelper {
public:
    explicit RepeatedRequestHelper(Seconds delay);

    /// Runs the action at once if it may, else after the rest of the delay. An action that still waits is dropped by
    /// the next call and by destruction.
    void executeWithWaitingIfNeeded(std::function<void()> action);

private:
    void execute(const std::function<void()>& action);

    Seconds m_delay;
    std::optional<Seconds> m_lastExecutionTime;
    Timer m_timer;
};

} // namespace parvelo::acquiring
