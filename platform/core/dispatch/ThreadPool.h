#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace parvelo {

/// The threads of all background queues. They start on demand; without work a few sleep and the rest end.
/// When the process exits, waiting work is left undone and running work gets a moment to end.
class ThreadPool {
public:
    using Job = std::function<void()>;

    /// Lives as long as the process.
    [[nodiscard]] static ThreadPool& instance();

    void submit(Job job);
    /// Starts no more jobs, for good.
    void stop();
    [[nodiscard]] bool isStopped();

private:
    ThreadPool() = default;

    void runJobs();

    std::mutex m_mutex;
    std::condition_variable m_jobAdded;
    std::condition_variable m_jobEnded;
    std::deque<Job> m_jobs;
    int m_threadCount = 0;
    int m_runningCount = 0;
    bool m_stopped = false;
};

} // namespace parvelo
