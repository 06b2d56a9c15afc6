#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
    /// How long a call waits for a file that another connection is writing before it fails with SQLITE_BUSY.
    static constexpr std::chrono::milliseconds defaultBusyTimeout{5000};

    /// Opens the file or creates it, open to the user alone. Its folder must exist. ":memory:" needs no file.
    [[nodiscard]] static Result<std::unique_ptr<Database>>
    open(const QString& path, std::chrono::milliseconds busyTimeout = defaultBusyTimeout);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] Result<void> execute(const QString& sql, const std::vector<SqlValue>& values = {});
    [[nodiscard]] Result<std::vector<SqlRow>> query(const QString& sql, const std::vector<SqlValue>& values = {});

    /// Commits what the body did if it succeeds, and undoes it otherwise. Other threads wait meanwhile. Does not nest.
    [[nodiscard]] Result<void> transaction(const std::function<Result<void>()>& body);

    /// Whether the error says that the file is no database, or a damaged one.
    [[nodiscard]] static bool isUnreadableFile(const Error& error);
    /// Whether the error is a statement's breach of a constraint, such as a second row of one primary key.
    [[nodiscard]] static bool isConstraintFailure(const Error& error);

    /// Whether the path still leads to the file that was opened: one that has been deleted or replaced since takes
    /// what is written to it into nothing that a later process finds. Always true in memory.
    [[nodiscard]] bool isFileInPlace() const;

private:
    /// Which file a path leads to.
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    Database(sqlite3* connection, QString path);
    [[nodiscard]] std::optional<FileIdentity> identityOfPath() const;

    sqlite3* const m_connection;
    const QString m_path;
    std::optional<FileIdentity> m_identity;
    std::recursive_mutex m_mutex;
};

} // namespace parvelo::store
