#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace parvelo::net {

/// A thread for each running transfer. A transfer blocks while its challenge is decided, and the decision may need the
/// dispatch queues or another transfer, so it can share a thread with neither.
class TransferThreads {
public:
    /// The token asks the work to end because the process is exiting.
    using Work = std::function<void(std::stop_token)>;

    /// Also sets libcurl up. The threads are stopped and joined at exit, before OpenSSL is torn down.
    [[nodiscard]] static TransferThreads& shared();

    /// Drops the work once the process has begun to exit.
    void start(Work work);

private:
    struct Worker {
        std::atomic<bool> hasFinished = false;
        std::jthread thread;
    };

    TransferThreads();
    void shutDown();

    std::mutex m_mutex;
    std::list<Worker> m_workers;
    bool m_isShutDown = false;
};

} // namespace parvelo::net
