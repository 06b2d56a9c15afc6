/*
 * Builds and runs the SQL for the table of one entity, with an `id` column ahead of the attribute
 * columns. Names are written into the statement text in brackets, while values and limits are
 * bound to `?` marks. No method opens a transaction, so one that issues several statements relies
 * on its caller's transaction to make them a unit.
 */
#include "kits/reliability/storage/RecordTable.h"

#include "kits/reliability/storage/SqlValues.h"

#include <QStringList>

#include <utility>

namespace parvelo::reliability {

namespace {

// SQLite takes a negative LIMIT as no upper bound, so `fetch` can use the same statement with and
// without a limit.
constexpr qint64 noLimit = -1;

// Brackets let a name be an SQL keyword such as `group`. A name must not itself contain `]`, which
// would end the quoting early.
QString quoted(const QString& name)
{
    return '[' + name + ']';
}

const char* typeName(EntityDescription::AttributeType type)
{
    using enum EntityDescription::AttributeType;
    switch (type) {
    case integer: return "INTEGER";
    case real: return "REAL";
    case text: return "TEXT";
    case bytes: return "BLOB";
    }
    // A new attribute type needs a case above; reaching this point is undefined behaviour.
    std::unreachable();
}

// The trailing `id` breaks ties in storage order, also under DESC: ids 1 and 2 with equal keys
// come out as 1, 2 either way.
QString orderClause(const std::optional<SortDescriptor>& order)
{
    if (!order) {
        return "ORDER BY id";
    }
    return QStringLiteral("ORDER BY %1 %2, id").arg(quoted(order->key), order->ascending ? "ASC" : "DESC");
}

} // namespace

RecordTable::RecordTable(store::Database& database, const EntityDescription& entity)
    : m_database(database)
    , m_entity(entity)
{
}

Result<void> RecordTable::createIfNeeded()
{
    // AUTOINCREMENT keeps SQLite from reusing the id of a deleted row, which stale `ObjectId`s
    // depend on. A table that already exists is left as it is, whatever the attributes now say.
    QStringList definitions{"id INTEGER PRIMARY KEY AUTOINCREMENT"};
    for (const auto& [name, type] : m_entity.attributes) {
        definitions.append(quoted(name) + ' ' + typeName(type));
    }
    return m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table(), definitions.join(", ")));
}

Result<void> RecordTable::insert(const store::SqlRow& row)
{
    // One mark per value: a row of three gives `?, ?, ?`. The row must have as many values as the
    // entity has attributes, in the same order, or SQLite rejects the statement.
    const QString marks = QStringList(std::ssize(row), "?").join(", ");
    return m_database.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table(), columns(), marks), row);
}

Result<std::vector<RecordTable::StoredRow>> RecordTable::fetch(const FetchRequest& request)
{
    QStringList clauses{QStringLiteral("SELECT id, %1 FROM %2").arg(columns(), table())};
    std::vector<store::SqlValue> values;
    if (request.predicate) {
        // `IS` rather than `=`, so that a NULL value finds the records whose attribute is NULL;
        // `=` would match none.
        clauses.append(QStringLiteral("WHERE %1 IS ?").arg(quoted(request.predicate->key)));
        values.push_back(request.predicate->value);
    }
    clauses.append(orderClause(request.sortDescriptor) + " LIMIT ?");
    values.emplace_back(request.limit > 0 ? request.limit : noLimit);

    return mapValue(m_database.query(clauses.join(' '), values), [](const std::vector<store::SqlRow>& rows) {
        std::vector<StoredRow> stored;
        for (const store::SqlRow& row : rows) {
            // The id was selected first, so the attribute values start at index 1.
            stored.push_back({valueAs<qint64>(row.front()).value_or(0), store::SqlRow(row.begin() + 1, row.end())});
        }
        return stored;
    });
}

Result<void> RecordTable::remove(const std::vector<ObjectId>& ids)
{
    const QString statement = QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table());
    for (const ObjectId id : ids) {
        if (auto removed = m_database.execute(statement, {id}); !removed) {
            return removed;
        }
    }
    return {};
}

Result<qint64> RecordTable::trim(const SortDescriptor& order, qint64 keepCount)
{
    const Result<qint64> total = count();
    if (!total) {
        return total;
    }
    // With 12 records and a `keepCount` of 10, the excess is 2 and the first two in the order are
    // deleted.
    const qint64 excess = *total - keepCount;
    if (excess <= 0) {
        return 0;
    }
    // The rows are picked in a subquery because SQLite accepts ORDER BY and LIMIT directly on
    // DELETE only when built with that option.
    const QString statement =
        QStringLiteral("DELETE FROM %1 WHERE id IN (SELECT id FROM %1 %2 LIMIT ?)").arg(table(), orderClause(order));
    if (const auto removed = m_database.execute(statement, {excess}); !removed) {
        return std::unexpected(removed.error());
    }
    return excess;
}

QString RecordTable::table() const
{
    return quoted(m_entity.name);
}

QString RecordTable::columns() const
{
    QStringList names;
    for (const auto& attribute : m_entity.attributes) {
        names.append(quoted(attribute.name));
    }
    return names.join(", ");
}

Result<qint64> RecordTable::count()
{
    // `count(*)` gives exactly one row with one integer, even for an empty table.
    return mapValue(m_database.query("SELECT count(*) FROM " + table()),
                    [](const std::vector<store::SqlRow>& rows) { return std::get<qint64>(rows.front().front()); });
}

} // namespace parvelo::reliability
