#pragma once

#include "kits/reliability/storage/PersistentContainer.h"

#include <QString>

#include <vector>

namespace parvelo::reliability {

/// The part of `CoreDataStorage` that does not depend on the record type. Every operation is one
/// transaction that blocks its caller, and fails with a `CoreDataStorageError`.
class RecordStore {
public:
    /// Never fails: a store that does not load is logged, and refuses every operation.
    RecordStore(const StoreDescription& description, const QString& modelName, EntityDescription entity);

    [[nodiscard]] Result<void> execute(const PersistentContainer::Transaction& body);
    [[nodiscard]] Result<std::vector<RecordTable::StoredRow>> fetch(const FetchRequest& request);
    [[nodiscard]] Result<void> remove(const std::vector<ObjectId>& ids);
    [[nodiscard]] Result<void> trim(const SortDescriptor& order, qint64 keepCount);

private:
    PersistentContainer m_container;
};

} // namespace parvelo::reliability
