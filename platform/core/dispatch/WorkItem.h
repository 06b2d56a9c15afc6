#pragma once

#include <functional>
#include <memory>

namespace parvelo {

/// Work that runs at most once and can be called off until it starts. Copies refer to the same
/// work; dropping them does not cancel it. Thread-safe.
class WorkItem {
public:
    /// Nothing to do; cancelling it is harmless.
    WorkItem();
    explicit WorkItem(std::function<void()> work);

    /// Runs the work here and now, unless it has run, runs on another thread or is cancelled.
    void perform() const;
    /// Also releases what the work captured.
    void cancel() const;
    /// Returns once no thread runs the work: at once where it has ended, has not started or is cancelled. Not from
    /// within the work.
    void wait() const;

    /// Whether the two are copies of the same work.
    [[nodiscard]] bool operator==(const WorkItem& other) const { return m_state == other.m_state; }

    [[nodiscard]] bool isCancelled() const;
    /// True until the work starts or is cancelled.
    [[nodiscard]] bool isPending() const;

private:
    friend class DispatchQueue;
    struct State;

    /// Called on cancellation, to take the item off the clock.
    void setOnCancel(std::function<void()> onCancel) const;

    std::shared_ptr<State> m_state;
};

} // namespace parvelo
