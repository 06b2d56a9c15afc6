#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace parvelo::net {

/// A thread for each running transfer. A transfer blocks while its challenge is decided, and the decision may need the
/// dispatch queues or another transfer, so it can share a thread with neither. A few threads stay for the next
/// transfers.
class TransferThreads {
public:
    /// The token asks the work to end because the process is exiting.
    using Work = std::function<void(std::stop_token)>;

    /// Also sets libcurl up. The threads are stopped and joined at exit, before OpenSSL is torn down.
    [[nodiscard]] static TransferThreads& shared();

    /// Drops the work once the process has begun to exit.
    void start(Work work);

    /// True when every transfer has ended and handed its completion on.
    [[nodiscard]] bool isIdle();

private:
    struct Worker {
        std::atomic<bool> hasFinished = false;
        std::jthread thread;
    };

    TransferThreads();
    void shutDown();
    void run(Work work, const std::stop_token& processExit);

    /// None if enough threads are waiting already, or when the process exits.
    [[nodiscard]] Work awaitWork(const std::stop_token& processExit);

    std::mutex m_mutex;
    std::list<Worker> m_workers;
    /// Never more than there are idle threads.
    std::deque<Work> m_handedOver;
    std::condition_variable_any m_workArrived;
    std::size_t m_idleCount = 0;
    bool m_isShutDown = false;
};

} // namespace parvelo::net
