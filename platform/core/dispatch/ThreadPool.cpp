#include "platform/core/dispatch/ThreadPool.h"

#include "platform/core/Callback.h"

#include <QtGlobal>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace parvelo {

namespace {

/// Far more than there are cores, because jobs may block on files, the keyring or each other.
constexpr int maxThreadCount = 64;
/// What a burst of work has started beyond these ends with the burst.
constexpr int maxIdleThreadCount = 4;
constexpr std::chrono::seconds exitGrace{1};

void stopPool()
{
    ThreadPool::instance().stop();
}

/// The exiting thread's thread-locals are destroyed before any static that a job may be using,
/// whereas an exit handler runs only after the statics that were made later than itself.
void stopPoolAtExit()
{
    struct MainThreadExit {
        ~MainThreadExit() { stopPool(); }
    };
    if (gettid() == getpid()) {
        thread_local const MainThreadExit mainThreadExit;
    }
    std::atexit(stopPool);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(stopPoolAtExit)

ThreadPool& ThreadPool::instance()
{
    static auto& pool = *new ThreadPool;
    return pool;
}

void ThreadPool::submit(Job job)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
        const bool lacksThread = m_runningCount + std::ssize(m_jobs) > m_threadCount;
        if (lacksThread && m_threadCount < maxThreadCount && !m_stopped) {
            ++m_threadCount;
            std::thread(&ThreadPool::runJobs, this).detach();
        }
    }
    // Outside the lock, or the woken thread would only wait for it.
    m_jobAdded.notify_one();
}

void ThreadPool::atStop(Job cancel)
{
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_stopped) {
            m_cancels.push_back(std::move(cancel));
            return;
        }
    }
    callOnce(cancel);
}

void ThreadPool::stop()
{
    std::vector<Job> cancels;
    {
        const std::scoped_lock lock(m_mutex);
        if (std::exchange(m_stopped, true))
            return;
        cancels = std::exchange(m_cancels, {});
    }
    // Outside the lock: a job that is told to give up may submit or ask whether the pool has stopped.
    for (Job& each : cancels)
        callOnce(each);
    std::unique_lock lock(m_mutex);
    m_jobEnded.wait_for(lock, exitGrace, [this] { return m_runningCount == 0; });
}

bool ThreadPool::isStopped()
{
    const std::scoped_lock lock(m_mutex);
    return m_stopped;
}

void ThreadPool::runJobs()
{
    std::unique_lock lock(m_mutex);
    do {
        m_jobAdded.wait(lock, [this] { return !m_stopped && !m_jobs.empty(); });
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_runningCount;
        lock.unlock();
        callOnce(job);
        lock.lock();
        --m_runningCount;
        m_jobEnded.notify_all();
    } while (m_stopped || m_threadCount - m_runningCount - std::ssize(m_jobs) <= maxIdleThreadCount);
    --m_threadCount;
}

} // namespace parvelo
