/*
 * Filters an entry on the caller's thread and leaves the storing to the queue. The scheduler is
 * only held here; process() never asks it to send.
 */
#include "kits/reliability/logging/upload/OnDemandLogProcessor.h"

#include <utility>

namespace parvelo::reliability {

OnDemandLogProcessor::OnDemandLogProcessor(DispatchQueue queue, LogEntryFilters filters,
                                           std::shared_ptr<ILogsStorage> storage,
                                           std::shared_ptr<LogSendScheduler> logSendScheduler)
    : m_queue(std::move(queue))
    , m_filters(std::move(filters))
    , m_storage(std::move(storage))
    , m_logSendScheduler(std::move(logSendScheduler))
{
}

void OnDemandLogProcessor::process(const LogEntry& entry)
{
    if (passesAll(m_filters, entry)) {
        // The task captures the storage and a copy of the entry rather than `this`, so the
        // processor may be gone when it runs.
        m_queue.async([storage = m_storage, entry] { storage->log(entry); });
    }
}

} // namespace parvelo::reliability
