#pragma once

#include "kits/reliability/logging/storage/ILogsStorage.h"
#include "kits/reliability/logging/upload/ILogSender.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <memory>
#include <vector>

namespace parvelo::reliability {

/// The way from the store to the service, which both sending loops use.
struct BatchChannel {
    /// The most entries in one batch.
    int batchSize = 0;
    /// The most entries left in the store after an attempt; older ones are dropped unsent.
    int cacheSize = 0;
    std::shared_ptr<ILogSender> sender;
    std::shared_ptr<ILogsStorage> storage;
    /// Serial; the store is touched only there.
    DispatchQueue queue;

    [[nodiscard]] std::vector<LogContainer> nextLogs() const { return storage->getLogs(batchSize); }

    /// Sends `batch`, which was made of `logs`. Then, on the queue, removes them if they were accepted,
    /// trims the store either way, and completes.
    void deliver(const std::vector<LogContainer>& logs, const LogBatch& batch, Completion<void> completion) const;
};

} // namespace parvelo::reliability
