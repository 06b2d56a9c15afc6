#pragma once

#include "kits/reliability/storage/RecordStore.h"

#include <QString>

#include <concepts>
#include <functional>
#include <vector>

namespace parvelo::reliability {

/// A record type: it describes its entity, and is written as a row of attribute values.
template <class Record>
concept Storable = requires(const Record& record)
{
    typename Record::Entity;
    {
        Record::entityDescription()
        } -> std::convertible_to<EntityDescription>;
    {
        record.toRow()
        } -> std::same_as<store::SqlRow>;
};

/// The object store of one record type, in a file of its own. Every operation is one transaction that
/// blocks its caller, and fails with a `CoreDataStorageError`. Usable from any thread.
template <Storable Record>
class CoreDataStorage {
public:
    using Container = StorableContainer<typename Record::Entity>;

    CoreDataStorage(const StoreDescription& description, const QString& modelName)
        : m_store(description, modelName, Record::entityDescription())
    {
    }

    /// Stores a new record as `configure` fills it, unless that fails.
    [[nodiscard]] Result<void> insert(const std::function<Result<void>(Record&)>& configure)
    {
        return m_store.execute([&](RecordTable& table) {
            Record record;
            const Result<void> configured = configure(record);
            return configured ? table.insert(record.toRow()) : configured;
        });
    }

    /// Needs `Record::fromRow` and `toEntity`. A record that cannot be read back is left out.
    [[nodiscard]] Result<std::vector<Container>> fetch(const FetchRequest& request)
    {
        return mapValue(m_store.fetch(request), [](const std::vector<RecordTable::StoredRow>& rows) {
            std::vector<Container> items;
            for (const auto& [id, row] : rows) {
                if (const auto entity = Record::fromRow(row).toEntity()) {
                    items.push_back({id, *entity});
                }
            }
            return items;
        });
    }

    [[nodiscard]] Result<void> delete_(const std::vector<Container>& items) { return m_store.remove(idsOf(items)); }

    /// Deletes the records that come first in the order until at most `keepCount` are left.
    [[nodiscard]] Result<void> deleteOldEntries(const SortDescriptor& sortDescriptor, qint64 keepCount)
    {
        return m_store.trim(sortDescriptor, keepCount);
    }

private:
    RecordStore m_store;
};

} // namespace parvelo::reliability
