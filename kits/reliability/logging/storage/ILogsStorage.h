#pragma once

#include "kits/reliability/logging/LogEntry.h"
#include "kits/reliability/storage/StorableContainer.h"

#include <vector>

namespace parvelo::reliability {

/// A stored entry with its place in the store.
struct LogContainer {
    ObjectId id = 0;
    LogEntry log;

    bool operator==(const LogContainer&) const = default;
};

/// Keeps entries until they are sent. Every operation blocks until it is done; a failure is logged, and
/// changes nothing.
class ILogsStorage {
public:
    virtual ~ILogsStorage() = default;

    virtual void log(const LogEntry& entry) = 0;
    /// The oldest entries, oldest first; a limit of 0 means all. Empty after a failure.
    [[nodiscard]] virtual std::vector<LogContainer> getLogs(int limit) = 0;
    /// Keeps only the newest `cacheSize` entries.
    virtual void removeOldEntries(int cacheSize) = 0;
    virtual void remove(const std::vector<LogContainer>& entries) = 0;
};

} // namespace parvelo::reliability
