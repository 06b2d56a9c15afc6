#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace parvelo {

/// Counts the outstanding work of all queues, so that one can wait for them to run dry.
class QueueActivity {
public:
    enum class State { idle, mainQueueHasWork, busy };

    /// Lives as long as the process.
    [[nodiscard]] static QueueActivity& instance();

    void changeMainCount(int change);
    void changeBackgroundCount(int change);

    /// Waits until all is idle or, if the caller `servesMainQueue`, until there is work for it, and tells which of them
    /// it found, however late the caller looks. `busy` means that the deadline passed with neither.
    [[nodiscard]] State wait(std::chrono::steady_clock::time_point deadline, bool servesMainQueue);

private:
    QueueActivity() = default;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_mainCount = 0;
    int m_backgroundCount = 0;
};

} // namespace parvelo
