#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <functional>

namespace parvelo::reliability {

/// Repeats an asynchronous task that fails.
struct TaskRetrier {
    using Task = std::function<void(Completion<void>)>;

    DispatchQueue workingQueue;
    /// The pause before each repeat.
    Seconds timeout;
    /// How many repeats may follow the first attempt.
    int retriesLimit = 0;

    /// Calls back once: with the first success, or with the failure of the last attempt.
    void run(const Task& task, const Completion<void>& completion) const;
};

} // namespace parvelo::reliability
