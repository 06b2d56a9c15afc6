#pragma once

#include "platform/core/dispatch/Executor.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace parvelo {

/// Hands out turns in the order they were asked for. Submitted work takes its turn on the thread
/// pool; awaited work takes it on the waiting thread.
class BackgroundExecutor final : public Executor, public std::enable_shared_from_this<BackgroundExecutor> {
public:
    enum class Mode {
        serial, ///< All work is a barrier.
        concurrent,
        shared, ///< No work is a barrier: nobody may hold up everybody else.
    };

    BackgroundExecutor(QString label, Mode mode);

    /// The executor whose work this thread is running, or null.
    [[nodiscard]] static const Executor* innermost();

    [[nodiscard]] bool isCurrent() const override;
    void submit(Work work, bool barrier) override;
    void runAndWait(const Work& work, bool barrier) override;
    void runNowOrSubmit(Work work) override;

private:
    struct Turn {
        /// Called under the lock; only sets the work going.
        std::function<void()> begin;
        bool exclusive = false;
    };

    [[nodiscard]] bool isExclusive(bool barrier) const;
    /// Whether a turn may begin now, and its beginning; both under the lock.
    [[nodiscard]] bool mayBegin(bool exclusive) const;
    void beginTurn(bool exclusive);
    void requestTurn(std::function<void()> begin, bool barrier);
    void takeTurn(Work work);
    void beginReadyTurns();

    const Mode m_mode;
    std::mutex m_mutex;
    std::deque<Turn> m_waiting;
    int m_runningCount = 0;
    bool m_runningExclusively = false;
};

} // namespace parvelo
