/*
 * Stores log entries through a typed storage and reports each kind of failure to the kit logger as
 * an error with its own code and call site. Callers get no error: a failed read looks like an
 * empty store, and failed removals return normally. The reports are log entries themselves and can
 * arrive back in `log`, which therefore recognises its own failure report.
 */
#include "kits/reliability/logging/storage/LogsStorageV2.h"

#include "kits/reliability/errors/ErrorKeys.h"
#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/logging/storage/LogsStorageV2Error.h"

#include <utility>

namespace parvelo::reliability {

namespace {

using Code = LogsStorageV2Error::Code;

constexpr char modelName[] = "Vesk";

void report(Code code, const Error& cause, LogSite site)
{
    kitLogger()->logError(LogsStorageV2Error(code, cause), reliabilityKitTag, std::move(site));
}

// Both domain and code must match, and an entry without metadata never does. If the report of a
// failed read cannot be saved, one `failedToSaveLogEntry` report follows; if that cannot be saved
// either, it matches here and the chain ends.
bool reportsFailedSave(const LogEntry& entry)
{
    const LogsStorageV2Error failedSave(Code::failedToSaveLogEntry);
    return entry.metadata && entry.metadata->value(errorDomainKey) == failedSave.errorDomain()
           && entry.metadata->value(errorCodeKey) == failedSave.errorCode();
}

} // namespace

LogsStorageV2::LogsStorageV2(const StoreDescription& description)
    : m_decoratedStorage(description, modelName)
{
}

void LogsStorageV2::log(const LogEntry& entry)
{
    const auto saved = m_decoratedStorage.insert([&](LogMO& record) {
        record.configure(entry);
        return Result<void>();
    });
    // The report comes back here to be saved: reporting its failure too would never end.
    if (!saved && !reportsFailedSave(entry)) {
        report(Code::failedToSaveLogEntry, saved.error(), LogSite::named("log(entry:)"));
    }
}

std::vector<LogContainer> LogsStorageV2::getLogs(int limit)
{
    const auto records = m_decoratedStorage.fetch({.limit = limit, .sortDescriptor = LogMO::oldestFirst()});
    if (!records) {
        report(Code::failedToGetLogsFromCache, records.error(), LogSite::named("getLogs(limit:)"));
        return {};
    }

    std::vector<LogContainer> logs;
    for (const auto& [id, entry] : *records) {
        logs.push_back({id, entry});
    }
    return logs;
}

void LogsStorageV2::removeOldEntries(int cacheSize)
{
    if (const auto trimmed = m_decoratedStorage.deleteOldEntries(LogMO::oldestFirst(), cacheSize); !trimmed) {
        report(Code::failedToRemoveLogsFromCache, trimmed.error(), LogSite::named("removeOldEntries(cacheSize:)"));
    }
}

void LogsStorageV2::remove(const std::vector<LogContainer>& entries)
{
    std::vector<StorableContainer<LogEntry>> records;
    // The ids from `getLogs` are carried over unchanged, since they tie the entries to their
    // stored records.
    for (const auto& [id, entry] : entries) {
        records.push_back({id, entry});
    }
    if (const auto removed = m_decoratedStorage.delete_(records); !removed) {
        report(Code::failedToRemoveLogsFromCache, removed.error(), LogSite::named("remove(entries:)"));
    }
}

} // namespace parvelo::reliability
