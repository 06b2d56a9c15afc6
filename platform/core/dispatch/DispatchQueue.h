#pragma once

#include "platform/core/dispatch/WorkItem.h"
#include "platform/core/time/Seconds.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace parvelo {

class Executor;

/// A handle to a queue of work; copies refer to the same queue, and submitted work runs even after
/// the last handle is gone. Background queues share one pool of threads. Work must not throw.
class DispatchQueue {
public:
    using Work = std::function<void()>;

    /// Runs its work from the application's event loop.
    [[nodiscard]] static DispatchQueue main();
    /// The shared concurrent queue.
    [[nodiscard]] static DispatchQueue global();
    /// A new queue that runs one piece of work at a time, in order.
    [[nodiscard]] static DispatchQueue serial(QString label);
    /// A new queue that runs its work side by side, except for barriers.
    [[nodiscard]] static DispatchQueue concurrent(QString label);

    [[nodiscard]] const QString& label() const;
    /// True inside this queue's work; for the main queue, anywhere on the main thread.
    [[nodiscard]] bool isCurrent() const;

    /// Never runs `work` before returning.
    void async(Work work) const;
    void async(const WorkItem& item) const;
    /// Runs `work` alone: after all earlier work and before all later work.
    void asyncBarrier(Work work) const;
    /// Runs `work` at once if this queue is current, else submits it.
    void runOrAsync(Work work) const;
    /// Runs `work` on the calling thread if a background queue would begin it at once, which spares waking another
    /// thread for it; else submits it, and always so on the main queue. Never waits.
    void runNowOrAsync(Work work) const;

    /// Submits `work` once `delay` has passed on the current `Clock`. Keep the item to cancel it.
    WorkItem asyncAfter(Seconds delay, Work work) const;
    void asyncAfter(Seconds delay, const WorkItem& item) const;

    /// Waits for its turn, runs `work` and returns its result. Called from the queue's own work it
    /// runs at once rather than deadlock.
    template <class Body>
    auto sync(Body&& work) const
    {
        return syncReturning(work, false);
    }

    template <class Body>
    auto syncBarrier(Body&& work) const
    {
        return syncReturning(work, true);
    }

    bool operator==(const DispatchQueue&) const = default;

private:
    explicit DispatchQueue(std::shared_ptr<Executor> executor);

    void runAndWait(const Work& work, bool barrier) const;

    template <class Body>
    auto syncReturning(Body& work, bool barrier) const
    {
        using Value = std::remove_cvref_t<std::invoke_result_t<Body&>>;
        if constexpr (std::is_void_v<Value>) {
            runAndWait([&] { work(); }, barrier);
        } else {
            std::optional<Value> value;
            runAndWait([&] { value.emplace(work()); }, barrier);
            return Value(*std::move(value));
        }
    }

    std::shared_ptr<Executor> m_executor;
};

/// True on the thread of the application object.
[[nodiscard]] bool isMainThread();

/// Waits until no queue has work running or ready; delayed work that is not due does not count. On
/// the main thread it runs the main queue's work meanwhile (but no other events). False if
/// `timeout` of real time passes first. For tests and orderly shutdown, not for use inside work.
bool waitUntilQueuesIdle(Seconds timeout = std::chrono::seconds(30));

} // namespace parvelo
