#pragma once

#include "kits/reliability/logging/storage/ILogsStorage.h"
#include "kits/reliability/logging/storage/LogMO.h"
#include "kits/reliability/storage/PersistentContainer.h"

#include <QString>

#include <optional>

namespace parvelo::reliability {

enum class LogsStorageError { stackIsNotSetup, transactionFailed };

[[nodiscard]] ErrorInfo errorInfo(LogsStorageError error);

/// A quieter log store over the same records as `LogsStorageV2`: it reports failures only as debug
/// lines, and an entry whose metadata is damaged loses only its metadata.
class LogsStorage final : public ILogsStorage {
public:
    explicit LogsStorage(const StoreDescription& description);

    void log(const LogEntry& entry) override;
    [[nodiscard]] std::vector<LogContainer> getLogs(int limit) override;
    void removeOldEntries(int cacheSize) override;
    void remove(const std::vector<LogContainer>& entries) override;

private:
    /// Commits, or logs why it could not.
    [[nodiscard]] bool perform(const PersistentContainer::Transaction& body);
    [[nodiscard]] Result<void> commit(const PersistentContainer::Transaction& body);
    [[nodiscard]] std::optional<LogEntry> readEntry(LogMO record) const;
    void debugLog(const QString& message) const;

    QString m_name;
    PersistentContainer m_container;
};

} // namespace parvelo::reliability
