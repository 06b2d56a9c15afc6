/*
 * Joins the two halves of on-demand logging. Entries come in through process() and end in the
 * storage, while the scheduler is handed out so that the owner can decide when to send.
 */
#pragma once

#include "kits/reliability/logging/filters/ILogEntryFilter.h"
#include "kits/reliability/logging/pipeline/ILogEntryProcessor.h"
#include "kits/reliability/logging/storage/ILogsStorage.h"
#include "kits/reliability/logging/upload/LogSendScheduler.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <memory>

namespace parvelo::reliability {

/// Stores the entries that pass its filters. Nothing is sent until its scheduler is asked to.
class OnDemandLogProcessor final : public ILogEntryProcessor {
public:
    OnDemandLogProcessor(DispatchQueue queue, LogEntryFilters filters, std::shared_ptr<ILogsStorage> storage,
                         std::shared_ptr<LogSendScheduler> logSendScheduler);

    void process(const LogEntry& entry) override;

    // The constructor must have received a non-null scheduler. The reference holds only while the
    // processor, or another owner, keeps the scheduler alive.
    [[nodiscard]] LogSendScheduler& logSendScheduler() const { return *m_logSendScheduler; }

private:
    DispatchQueue m_queue;
    LogEntryFilters m_filters;
    std::shared_ptr<ILogsStorage> m_storage;
    std::shared_ptr<LogSendScheduler> m_logSendScheduler;
};

} // namespace parvelo::reliability
