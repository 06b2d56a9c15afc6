#pragma once

#include "kits/reliability/logging/storage/ILogsStorage.h"
#include "kits/reliability/logging/storage/LogMO.h"
#include "kits/reliability/storage/CoreDataStorage.h"

namespace parvelo::reliability {

/// The persistent log store: `LogsStorageV2({.fileName = "Vesk"})`. It logs its failures as `LogsStorageV2Error`.
class LogsStorageV2 final : public ILogsStorage {
public:
    explicit LogsStorageV2(const StoreDescription& description);

    void log(const LogEntry& entry) override;
    [[nodiscard]] std::vector<LogContainer> getLogs(int limit) override;
    void removeOldEntries(int cacheSize) override;
    void remove(const std::vector<LogContainer>& entries) override;

private:
    CoreDataStorage<LogMO> m_decoratedStorage;
};

} // namespace parvelo::reliability
