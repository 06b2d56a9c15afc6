#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace parvelo {

/// The threads of all background queues. They start on demand; without work a few sleep and the rest end.
/// When the process exits, waiting work is left undone and running work gets a moment to end; work that waits on
/// something outside the process is told to give up first, so that it ends within that moment.
class ThreadPool {
public:
    using Job = std::function<void()>;

    /// Lives as long as the process.
    [[nodiscard]] static ThreadPool& instance();

    void submit(Job job);
    /// Calls `cancel` as the pool stops, before running jobs get their moment to end: for a job that waits on something
    /// that can be told to give up, such as a call over the bus. At once if the pool has stopped. From any thread.
    void atStop(Job cancel);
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
    std::vector<Job> m_cancels;
    int m_threadCount = 0;
    int m_runningCount = 0;
    bool m_stopped = false;
};

} // namespace parvelo
