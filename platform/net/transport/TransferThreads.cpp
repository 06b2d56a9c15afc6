#include "platform/net/transport/TransferThreads.h"

#include <cstdlib>
#include <curl/curl.h>
#include <utility>

namespace parvelo::net {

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
    const std::scoped_lock lock(m_mutex);
    if (m_isShutDown)
        return;
    m_workers.remove_if([](const Worker& worker) { return worker.hasFinished.load(); });

    Worker& worker = m_workers.emplace_back();
    worker.thread = std::jthread([&worker, work = std::move(work)](std::stop_token processExit) mutable {
        work(std::move(processExit));
        // What the work captured may start another transfer as it is destroyed.
        work = nullptr;
        worker.hasFinished = true;
    });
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
