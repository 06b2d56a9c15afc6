#pragma once

#include "kits/reliability/storage/EntityDescription.h"
#include "kits/reliability/storage/FetchRequest.h"
#include "kits/reliability/storage/StorableContainer.h"
#include "platform/core/Result.h"
#include "platform/store/Database.h"

#include <vector>

namespace parvelo::reliability {

/// The records of one entity in an open database, as rows of attribute values.
class RecordTable {
public:
    using StoredRow = StorableContainer<store::SqlRow>;

    /// Both must outlive the table.
    RecordTable(store::Database& database, const EntityDescription& entity);

    [[nodiscard]] Result<void> createIfNeeded();
    [[nodiscard]] Result<void> insert(const store::SqlRow& row);
    [[nodiscard]] Result<std::vector<StoredRow>> fetch(const FetchRequest& request);
    /// Ids that name no record are passed over.
    [[nodiscard]] Result<void> remove(const std::vector<ObjectId>& ids);
    /// Removes the records that come first in the order until `keepCount` are left; answers how many went.
    [[nodiscard]] Result<qint64> trim(const SortDescriptor& order, qint64 keepCount);

private:
    [[nodiscard]] QString table() const;
    [[nodiscard]] QString columns() const;
    [[nodiscard]] Result<qint64> count();

    store::Database& m_database;
    const EntityDescription& m_entity;
};

} // namespace parvelo::reliability
