#pragma once

#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Seconds.h"

#include <functional>
#include <memory>

namespace parvelo {

/// Fires a closure on a queue, once or repeatedly, by the current `Clock`. Starting again replaces
/// the earlier schedule, and destruction stops it. The closure may stop, restart or destroy the
/// timer. On a background queue, a firing that has begun is not waited for.
class Timer {
public:
    explicit Timer(DispatchQueue queue = DispatchQueue::main());
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void startOnce(Seconds delay, std::function<void()> fire);
    /// Keeps to its beat without drift; beats missed while the queue was busy are skipped.
    void startRepeating(Seconds interval, std::function<void()> fire);
    void startRepeating(Seconds firstDelay, Seconds interval, std::function<void()> fire);
    void stop();

    [[nodiscard]] bool isActive() const;

private:
    class Run;

    void replaceRun(std::shared_ptr<Run> run);

    DispatchQueue m_queue;
    Guarded<std::shared_ptr<Run>> m_run;
};

} // namespace parvelo
