/*
 * Keeps log entries as rows of a container and turns failures into debug lines instead of handing
 * them to the caller. Reading, trimming and removing go through `perform`, which reports a failed
 * transaction and answers false. `log` calls `commit` directly, because it has to look at the
 * entry before it decides whether to report. The name prefix put on each debug line is what `log`
 * later checks for, so both must come from `linePrefix`.
 */
#include "kits/reliability/logging/storage/LogsStorage.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/logging/KitLogger.h"

#include <utility>

namespace parvelo::reliability {

namespace {

/// Starts the lines of the store of that name.
QString linePrefix(const QString& name)
{
    return '[' + name + " storage] ";
}

} // namespace

// The code is the enumerator's position, 0 for `stackIsNotSetup` and 1 for `transactionFailed`, so
// reordering the enum changes the reported codes.
ErrorInfo errorInfo(LogsStorageError error)
{
    return {
        .domain = "LogsStorageError",
        .code = std::to_underlying(error),
        .localizedDescription = error == LogsStorageError::stackIsNotSetup ? "stackIsNotSetup" : "transactionFailed",
    };
}

LogsStorage::LogsStorage(const StoreDescription& description)
    : m_name(description.fileName)
    , m_container(description, LogMO::entityDescription(), nullptr)
{
}

void LogsStorage::log(const LogEntry& entry)
{
    LogMO record;
    record.configure(entry);
    const auto saved = commit([&](RecordTable& table) { return table.insert(record.toRow()); });
    // The store's own lines may come back here to be saved: reporting their failure would never end.
    if (!saved && !entry.message.startsWith(linePrefix(m_name))) {
        debugLog(errorDescription(saved.error()));
    }
}

std::vector<LogContainer> LogsStorage::getLogs(int limit)
{
    const FetchRequest request{.limit = limit, .sortDescriptor = LogMO::oldestFirst()};
    std::vector<RecordTable::StoredRow> rows;
    if (!perform([&](RecordTable& table) { return assignValue(table.fetch(request), rows); })) {
        return {};
    }
    std::vector<LogContainer> logs;
    // An entry that cannot be read is left out, so the result may be shorter than `limit`.
    for (const auto& [id, row] : rows) {
        if (const auto entry = readEntry(LogMO::fromRow(row))) {
            logs.push_back({id, *entry});
        }
    }
    return logs;
}

void LogsStorage::removeOldEntries(int cacheSize)
{
    qint64 removed = 0;
    const auto trim = [&](RecordTable& table) {
        return assignValue(table.trim(LogMO::oldestFirst(), cacheSize), removed);
    };
    if (perform(trim) && removed > 0) {
        debugLog(QStringLiteral("removed %1 old logs from cache").arg(removed));
    }
}

void LogsStorage::remove(const std::vector<LogContainer>& entries)
{
    if (perform([&](RecordTable& table) { return table.remove(idsOf(entries)); })) {
        debugLog(QStringLiteral("removed %1 logs from cache").arg(entries.size()));
    }
}

bool LogsStorage::perform(const PersistentContainer::Transaction& body)
{
    const Result<void> outcome = commit(body);
    if (!outcome) {
        debugLog(errorDescription(outcome.error()));
    }
    return outcome.has_value();
}

Result<void> LogsStorage::commit(const PersistentContainer::Transaction& body)
{
    // An empty answer from the container becomes `stackIsNotSetup`; otherwise the transaction's
    // own result passes through, error included.
    return m_container.perform(body).value_or(std::unexpected(LogsStorageError::stackIsNotSetup));
}

std::optional<LogEntry> LogsStorage::readEntry(LogMO record) const
{
    const Result<LogEntry> entry = record.toEntity();
    // Dropping the metadata cannot make up for a missing message, so such a record is given up
    // without a debug line or a second try.
    if (entry || !record.message) {
        return toOptional(entry);
    }
    debugLog(errorDescription(entry.error()));
    // `record` is a copy, so the stored row keeps its metadata.
    record.metadata.reset();
    return toOptional(record.toEntity());
}

void LogsStorage::debugLog(const QString& message) const
{
    kitLogger()->log({linePrefix(m_name) + message}, Log::Level::debug, reliabilityKitTag, std::nullopt,
                     LogSite::named("debugLog(_:)"));
}

} // namespace parvelo::reliability
