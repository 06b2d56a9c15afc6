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

/// How far a change must have gone before the call that makes it returns.
enum class Durability {
    /// Into the file's log, where the end of the process cannot lose it: the disk takes it at a later sync.
    process,
    /// Onto the disk, where a power cut cannot lose it either.
    disk,
};

/// One SQLite file. Usable from any thread; calls run one at a time.
///
/// Each call takes one statement, whose "?" marks stand for the values in order. Values never go into the SQL text.
/// Errors have the domain "SQLite" and SQLite's result code.
///
/// What the file holds is outside input: the triggers and views that it may define do not run, and its schema may call
/// no function that could reach beyond the statement.
class Database {
public:
    /// How long a call waits for a file that another connection is writing before it fails with SQLITE_BUSY.
    static constexpr std::chrono::milliseconds defaultBusyTimeout{5000};

    /// Opens the file or creates it, open to the user alone. Its folder must exist. ":memory:" needs no file.
    [[nodiscard]] static Result<std::unique_ptr<Database>>
    open(const QString& path, std::chrono::milliseconds busyTimeout = defaultBusyTimeout);

    /// Opens a file to read it alone, where its log cannot be made (a read-only folder, a full disk). Only for a file
    /// whose log beside it holds nothing and that no one writes meanwhile: it reads the file as it is.
    [[nodiscard]] static Result<std::unique_ptr<Database>> openToRead(const QString& path);

    /// Whether something that is not a regular file (a folder, a pipe, a device) stands at the path or at its log's or
    /// index's, which no opening uses.
    [[nodiscard]] static bool hasNonFileInPlace(const QString& path);
    /// Whether an opening failed with that error because the folder that holds the path may not be written (its
    /// permissions, a read-only file system): the file's log cannot be made there, nor the file itself, until someone
    /// opens the folder to writing. So too where that folder is missing and the nearest one above it that exists may
    /// not be written, since it cannot be made there. A file busy with another connection is never told so.
    [[nodiscard]] static bool isFolderClosedToWriting(const QString& path, const Error& error);

    /// Whether no database can be at the path whatever becomes of its opening: there is nothing there, an empty file,
    /// or something that is not a regular file (a folder, a pipe), and beside it no log that holds anything.
    [[nodiscard]] static bool holdsNothing(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] Result<void> execute(const QString& sql, const std::vector<SqlValue>& values = {},
                                       Durability durability = Durability::process);
    [[nodiscard]] Result<std::vector<SqlRow>> query(const QString& sql, const std::vector<SqlValue>& values = {},
                                                    Durability durability = Durability::process);
    /// Hands each row to `row` as it is read, so that the rows before a failure are not lost with it.
    [[nodiscard]] Result<void> forEachRow(const QString& sql, const std::vector<SqlValue>& values,
                                          const std::function<void(const SqlRow&)>& row);

    /// Commits what the body did if it succeeds, and undoes it otherwise. Other threads wait meanwhile. Does not nest.
    [[nodiscard]] Result<void> transaction(const std::function<Result<void>()>& body,
                                           Durability durability = Durability::process);
    /// The same, once the file's write lock is held and the path is seen to lead to this file still: a file that has
    /// been deleted or replaced runs nothing and fails as `isReplacedFile` tells. Whoever replaces the file holds its
    /// write lock until the new one is in place, so a write made here is never left in a file that is gone.
    [[nodiscard]] Result<void> transactionInPlace(const std::function<Result<void>()>& body,
                                                  Durability durability = Durability::process);

    /// Whether the error says that the file is no database, or a damaged one.
    [[nodiscard]] static bool isUnreadableFile(const Error& error);
    /// An error that `isUnreadableFile` tells as a damaged file.
    [[nodiscard]] static Error damagedFile(const QString& description);
    /// Whether the error is a statement's breach of a constraint, such as a second row of one primary key.
    [[nodiscard]] static bool isConstraintFailure(const Error& error);
    /// Whether the error says that the file was deleted or replaced while it was open.
    [[nodiscard]] static bool isReplacedFile(const Error& error);
    /// Whether the error says that another connection held the file for longer than the call waits.
    [[nodiscard]] static bool isBusy(const Error& error);

    /// Whether the path still leads to the file that was opened, and the names of its log and index beside it to the
    /// ones that the connection uses: a file that has been deleted or replaced since, or whose log has been moved
    /// away, takes what is written to it into nothing that a later process finds. Always true in memory.
    [[nodiscard]] bool isFileInPlace() const;

    /// Copies every commit that the file's log holds into the file itself and syncs it, so that the file holds them
    /// all without its log. Made within a transaction of this connection, whose write lock keeps anyone from adding to
    /// the log meanwhile. Fails as `isBusy` tells where a reader of an earlier state of the file keeps part of the log
    /// from being copied for longer than `longest`.
    [[nodiscard]] Result<void> takeLogIn(std::chrono::milliseconds longest);

private:
    /// Which file a path leads to.
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    /// The file itself, its log and its index, as the connection found them open.
    struct FileIdentities {
        std::optional<FileIdentity> file;
        std::optional<FileIdentity> log;
        std::optional<FileIdentity> index;
        bool operator==(const FileIdentities&) const = default;
    };

    Database(sqlite3* connection, QString path);
    /// Runs the call with commits that reach the disk as `durability` asks.
    [[nodiscard]] Result<void> withDurability(Durability durability, const std::function<Result<void>()>& call);
    [[nodiscard]] FileIdentities identitiesOfPath() const;

    sqlite3* const m_connection;
    const QString m_path;
    /// None where the file was not found open; a log or index that the connection did not find is not asked for.
    std::optional<FileIdentities> m_identities;
    std::recursive_mutex m_mutex;
};

} // namespace parvelo::store
