#pragma once

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Seconds.h"

#include <functional>
#include <memory>

namespace parvelo {

/// Counts unfinished operations and tells when none is left. Copies refer to the same group.
class DispatchGroup {
public:
    DispatchGroup();

    void enter() const;
    /// Leaving more often than entering is a programming error.
    void leave() const;

    /// Submits `work` to `queue` once the group is empty, which may be now.
    void notify(const DispatchQueue& queue, std::function<void()> work) const;

    /// Blocks until the group is empty. Not for the main thread.
    void wait() const;
    /// False if `timeout` of real time passed first.
    [[nodiscard]] bool wait(Seconds timeout) const;

private:
    struct State;

    std::shared_ptr<State> m_state;
};

} // namespace parvelo
