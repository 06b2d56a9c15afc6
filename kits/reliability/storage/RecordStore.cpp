/*
 * Puts logging and one error type around a `PersistentContainer`. `fetch`, `remove` and `trim` all
 * go through `execute`, which runs a body as a transaction and turns any failure into a
 * `CoreDataStorageError`. Results other than success leave the body through a local variable
 * captured by reference.
 */
#include "kits/reliability/storage/RecordStore.h"

#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/storage/CoreDataStorageError.h"

#include <utility>

namespace parvelo::reliability {

namespace {

using Code = CoreDataStorageError::Code;

void debugLog(const QString& message, LogSite site)
{
    BrenmarLogger::shared()->log({message}, Log::Level::debug, reliabilityKitTag, std::nullopt, std::move(site));
}

// The callback runs later on the container's queue, so it copies both names instead of referring
// to the constructor's arguments.
Completion<void> loadReporter(const QString& fileName, const QString& modelName)
{
    return [fileName, modelName](const Result<void>& loaded) {
        const auto site = LogSite::named("init(fileName:modelName:storeType:directory:)");
        if (loaded) {
            debugLog("core data storage for " + fileName + " is ready", site);
            return;
        }
        const QVariantMap parameters{{"fileName", fileName}, {"modelName", modelName}};
        const CoreDataStorageError error(Code::stackIsNotSetup, loaded.error(), std::nullopt, parameters);
        BrenmarLogger::shared()->logError(error, reliabilityKitTag, site);
    };
}

} // namespace

RecordStore::RecordStore(const StoreDescription& description, const QString& modelName, EntityDescription entity)
    : m_container(description, std::move(entity), loadReporter(description.fileName, modelName))
{
}

Result<void> RecordStore::execute(const PersistentContainer::Transaction& body)
{
    // There are two levels of failure here: an empty optional means that the body never ran
    // because the store did not load, and an error inside it comes from the transaction and is
    // kept as the cause.
    const auto outcome = m_container.perform(body);
    if (!outcome) {
        return std::unexpected(CoreDataStorageError(Code::stackIsNotSetup));
    }
    return mapError(*outcome,
                    [](const Error& error) -> Error { return CoreDataStorageError(Code::executeFailed, error); });
}

Result<std::vector<RecordTable::StoredRow>> RecordStore::fetch(const FetchRequest& request)
{
    // Capturing `rows` by reference works because `perform` returns only after the body has
    // finished.
    std::vector<RecordTable::StoredRow> rows;
    const auto outcome = execute([&](RecordTable& table) { return assignValue(table.fetch(request), rows); });
    if (!outcome) {
        return std::unexpected(outcome.error());
    }
    return rows;
}

Result<void> RecordStore::remove(const std::vector<ObjectId>& ids)
{
    Result<void> outcome = execute([&](RecordTable& table) { return table.remove(ids); });
    if (outcome) {
        debugLog(QStringLiteral("removed %1 items from cache").arg(ids.size()), LogSite::named("delete(items:)"));
    }
    return outcome;
}

Result<void> RecordStore::trim(const SortDescriptor& order, qint64 keepCount)
{
    // Stays 0 if the body fails or nothing is over the limit, and then no message is logged: with
    // 10 records and a `keepCount` of 10 the call succeeds silently.
    qint64 removed = 0;
    Result<void> outcome =
        execute([&](RecordTable& table) { return assignValue(table.trim(order, keepCount), removed); });
    if (outcome && removed > 0) {
        debugLog(QStringLiteral("removed %1 old logs from cache").arg(removed),
                 LogSite::named("deleteOldEntries(sortDescriptor:keepCount:)"));
    }
    return outcome;
}

} // namespace parvelo::reliability
