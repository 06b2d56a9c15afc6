#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

struct sqlite3;

namespace parvelo::store {

/// `std::monostate` is NULL.
using SqlValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;
using SqlRow = std::vector<SqlValue>;

/// One SQLite file. Usable from any thread; calls run one at a time.
///
/// Each call takes one statement, whose "?" marks stand for the values in order. Values never go into the SQL text.
/// Errors have the domain "SQLite" and SQLite's result code.
class Database {
public:
    /// Opens the file or creates it, open to the user alone. Its folder must exist. ":memory:" needs no file.
    [[nodiscard]] static Result<std::unique_ptr<Database>> open(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] Result<void> execute(const QString& sql, const std::vector<SqlValue>& values = {});
    [[nodiscard]] Result<std::vector<SqlRow>> query(const QString& sql, const std::vector<SqlValue>& values = {});

    /// Commits what the body did if it succeeds, and undoes it otherwise. Other threads wait meanwhile. Does not nest.
    [[nodiscard]] Result<void> transaction(const std::function<Result<void>()>& body);

private:
    explicit Database(sqlite3* connection);

    sqlite3* const m_connection;
    std::recursive_mutex m_mutex;
};

} // namespace parvelo::store
