#pragma once

#include "platform/core/dispatch/Executor.h"

#include <deque>
#include <memory>
#include <mutex>

class QCoreApplication;

namespace parvelo {

/// Runs work from the application's event loop, one posted event for each piece. Work waits for
/// the application object to appear, and is dropped when it goes.
class MainExecutor final : public Executor {
public:
    /// Lives as long as the process.
    [[nodiscard]] static const std::shared_ptr<MainExecutor>& instance();

    [[nodiscard]] bool isCurrent() const override;
    void submit(Work work, bool barrier) override;
    void runAndWait(const Work& work, bool barrier) override;

    /// Runs the oldest waiting work, if any, without waiting for its event.
    void runNext();

    void attach(QCoreApplication* application);
    void detach();

private:
    MainExecutor();

    void postEvent();

    std::mutex m_mutex;
    std::deque<Work> m_waiting;
    QCoreApplication* m_application = nullptr;
};

} // namespace parvelo
