#include "platform/net/transport/TransferThreads.h"

#include <algorithm>
#include <cstdlib>
#include <curl/curl.h>
#include <utility>

namespace parvelo::net {

namespace {

/// Enough for the transfers that a purchase runs at once. A thread made anew may draw on another of the allocator's
/// per-thread pools, and those keep their memory after the thread has ended.
constexpr std::size_t mostIdleThreads = 4;

} // namespace

TransferThreads& TransferThreads::shared()
{
    // Never destroyed: background work may still start a request while the process exits.
    static auto& threads = *new TransferThreads;
    return threads;
}

TransferThreads::TransferThreads()
{
    // Exit handlers run in reverse order, so ours has to be registered after OpenSSL's.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::atexit([] { shared().shutDown(); });
}

void TransferThreads::start(Work work)
{
    std::unique_lock lock(m_mutex);
    if (m_isShutDown)
        return;
    if (m_handedOver.size() < m_idleCount) {
        m_handedOver.push_back(std::move(work));
        // Outside the lock, or the woken thread would only wait for it.
        lock.unlock();
        m_workArrived.notify_one();
        return;
    }

    m_workers.remove_if([](const Worker& worker) { return worker.hasFinished.load(); });
    Worker& worker = m_workers.emplace_back();
    worker.thread = std::jthread([this, &worker, work = std::move(work)](std::stop_token processExit) mutable {
        run(std::exchange(work, nullptr), processExit);
        worker.hasFinished = true;
    });
}

bool TransferThreads::isIdle()
{
    const std::scoped_lock lock(m_mutex);
    const auto isAlive = [](const Worker& worker) { return !worker.hasFinished; };
    return m_handedOver.empty() && std::cmp_equal(std::ranges::count_if(m_workers, isAlive), m_idleCount);
}

void TransferThreads::run(Work work, const std::stop_token& processExit)
{
    while (work) {
        work(processExit);
        // What the work captured may start another transfer as it is destroyed.
        work = nullptr;
        work = awaitWork(processExit);
    }
}

TransferThreads::Work TransferThreads::awaitWork(const std::stop_token& processExit)
{
    std::unique_lock lock(m_mutex);
    if (m_idleCount >= mostIdleThreads)
        return {};
    ++m_idleCount;
    m_workArrived.wait(lock, processExit, [this] { return !m_handedOver.empty(); });
    --m_idleCount;
    if (m_isShutDown)
        return {};
    Work work = std::move(m_handedOver.front());
    m_handedOver.pop_front();
    return work;
}

void TransferThreads::shutDown()
{
    std::list<Worker> workers;
    {
        const std::scoped_lock lock(m_mutex);
        m_isShutDown = true;
        workers.swap(m_workers);
    }
    for (Worker& worker : workers)
        worker.thread.request_stop();
}

} // namespace parvelo::net
