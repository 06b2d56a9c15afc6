#include "platform/store/Database.h"

#include "platform/core/CHandle.h"
#include "platform/core/Overloaded.h"
#include "platform/store/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace parvelo::store {

namespace {

constexpr auto errorDomain = "SQLite";
/// The file has gone from under its connection, as a file error of the system would tell.
constexpr auto replacedDomain = "FileError";
constexpr char inMemory[] = ":memory:";
/// In a write-ahead log, a commit is synced to the disk at once, or only when the log is written into the file.
constexpr char synchronousDisk[] = "PRAGMA synchronous = FULL";
constexpr char synchronousProcess[] = "PRAGMA synchronous = NORMAL";
/// How long a copy of the log into the file waits before it tries again for a reader of an earlier state to end.
constexpr std::chrono::milliseconds checkpointPause{10};

using Statement = CHandle<sqlite3_stmt, sqlite3_finalize>;

std::unexpected<Error> lastFailureOf(sqlite3* connection)
{
    return std::unexpected(Error(errorDomain, sqlite3_errcode(connection), sqlite3_errmsg(connection)));
}

std::unexpected<Error> misuse(const QString& description)
{
    return std::unexpected(Error(errorDomain, SQLITE_MISUSE, description));
}

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value)
{
    const Overloaded bind{
        [&](std::monostate) { return sqlite3_bind_null(statement, position); },
        [&](qint64 integer) { return sqlite3_bind_int64(statement, position, integer); },
        [&](double real) { return sqlite3_bind_double(statement, position, real); },
        [&](const QString& text) {
            const QByteArray utf8 = text.toUtf8();
            return sqlite3_bind_text64(statement, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        },
        [&](const QByteArray& bytes) {
            return sqlite3_bind_blob64(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        },
    };
    return std::visit(bind, value);
}

Result<Statement> prepare(sqlite3* connection, const QString& sql, const std::vector<SqlValue>& values)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(connection, text.constData(), -1, &prepared, &rest) != SQLITE_OK)
        return lastFailureOf(connection);

    Statement statement(prepared);
    if (!statement || !QByteArray(rest).trimmed().isEmpty())
        return misuse("Expected exactly one statement");
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(values))
        return misuse("Expected one value for each parameter");
    for (int index = 0; index < std::ssize(values); ++index) {
        if (bindValue(prepared, index + 1, values[index]) != SQLITE_OK)
            return lastFailureOf(connection);
    }
    return statement;
}

QByteArray columnBytes(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {bytes, sqlite3_column_bytes(statement, column)};
}

SqlValue columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return QString::fromUtf8(QByteArrayView(columnBytes(statement, column)));
    case SQLITE_BLOB: return columnBytes(statement, column);
    default: return std::monostate();
    }
}

SqlRow currentRow(sqlite3_stmt* statement)
{
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.push_back(columnValue(statement, column));
    return row;
}

/// SQLite would wait on a pipe in the place of the file or of its log for as long as the pipe stays open, and a device
/// is no file of ours either. What does not exist yet is made as a file.
Result<void> requireRegularFiles(const QString& path)
{
    for (const QString& each : {path, path + "-wal", path + "-shm"}) {
        struct stat status {};
        if (stat(QFile::encodeName(each).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            return std::unexpected(
                Error(errorDomain, SQLITE_CANTOPEN, QFileInfo(each).fileName() + " is not a regular file"));
    }
    return {};
}

/// Whether the path leads to a regular file that holds bytes, or may: one that cannot be looked at may too.
bool mayHoldBytes(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return S_ISREG(status.st_mode) && status.st_size > 0;
}

/// Before anything reads the schema: what another program wrote into the file must not act for it.
void distrustSchema(sqlite3* connection)
{
    for (const int option :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW})
        sqlite3_db_config(connection, option, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int*>(nullptr));
}

} // namespace

Result<std::unique_ptr<Database>> Database::openToRead(const QString& path)
{
    if (const auto regular = requireRegularFiles(path); !regular)
        return std::unexpected(regular.error());
    sqlite3* connection = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
    const int status = sqlite3_open_v2(uri.constData(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<Database> database(new Database(connection, path));
    if (status != SQLITE_OK)
        return lastFailureOf(connection);
    distrustSchema(connection);
    // Read as it is, without a log or an index of its own.
    database->m_identities = FileIdentities{.file = database->identitiesOfPath().file};
    return database;
}

Result<std::unique_ptr<Database>> Database::open(const QString& path, std::chrono::milliseconds busyTimeout)
{
    if (const auto regular = path == inMemory ? Result<void>() : requireRegularFiles(path); !regular)
        return std::unexpected(regular.error());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(QFile::encodeName(path).constData(), &connection);
    std::unique_ptr<Database> database(new Database(connection, path));
    if (status != SQLITE_OK)
        return lastFailureOf(connection);

    // Only narrowed: a file that its owner has made read-only stays so.
    QFile::setPermissions(path, QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner));
    sqlite3_busy_timeout(connection, static_cast<int>(busyTimeout.count()));

    distrustSchema(connection);

    // A write-ahead log makes a commit survive a crash of the process without waiting for the disk each time.
    // The file's version is read last, which opens the log and the index where a new file has none yet.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", synchronousProcess, "PRAGMA schema_version"}) {
        if (const auto applied = database->execute(pragma); !applied)
            return std::unexpected(applied.error());
    }
    // The pragmas have read the file, so it exists now, with the log and the index that the connection holds open.
    database->m_identities = database->identitiesOfPath();
    return database;
}

bool Database::hasNonFileInPlace(const QString& path)
{
    return path != inMemory && !requireRegularFiles(path);
}

bool Database::isFolderClosedToWriting(const QString& path, const Error& error)
{
    const int primary = error.code() & 0xff;
    if (path == inMemory || error.domain() != errorDomain || (primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN))
        return false;
    // A folder that is missing is judged by the nearest one above it that exists, in which it would have to be made.
    for (QString folder = QFileInfo(path).absolutePath();;) {
        // As this process may write, whatever its real user could.
        if (faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0)
            return false;
        if (errno != ENOENT)
            return errno == EACCES || errno == EROFS || errno == EPERM;
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder)
            return false;
        folder = above;
    }
}

bool Database::holdsNothing(const QString& path)
{
    return path != inMemory && !mayHoldBytes(path) && !mayHoldBytes(path + "-wal");
}

Database::Database(sqlite3* connection, QString path)
    : m_connection(connection)
    , m_path(std::move(path))
{
}

Database::FileIdentities Database::identitiesOfPath() const
{
    const auto identityOf = [](const QString& path) -> std::optional<FileIdentity> {
        struct stat status {};
        if (stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        return FileIdentity{.device = status.st_dev, .inode = status.st_ino};
    };
    if (m_path == inMemory)
        return {};
    return {.file = identityOf(m_path), .log = identityOf(m_path + "-wal"), .index = identityOf(m_path + "-shm")};
}

bool Database::isUnreadableFile(const Error& error)
{
    return error.domain() == errorDomain && (error.code() == SQLITE_NOTADB || error.code() == SQLITE_CORRUPT);
}

Error Database::damagedFile(const QString& description)
{
    return Error(errorDomain, SQLITE_CORRUPT, description);
}

bool Database::isConstraintFailure(const Error& error)
{
    return error.domain() == errorDomain && error.code() == SQLITE_CONSTRAINT;
}

bool Database::isReplacedFile(const Error& error)
{
    return error.domain() == replacedDomain && error.code() == ENOENT;
}

bool Database::isBusy(const Error& error)
{
    return error.domain() == errorDomain && (error.code() == SQLITE_BUSY || error.code() == SQLITE_LOCKED);
}

bool Database::isFileInPlace() const
{
    if (m_path == inMemory)
        return true;
    if (!m_identities || !m_identities->file)
        return false;
    const FileIdentities now = identitiesOfPath();
    return now.file == m_identities->file && (!m_identities->log || now.log == m_identities->log)
           && (!m_identities->index || now.index == m_identities->index);
}

Result<void> Database::takeLogIn(std::chrono::milliseconds longest)
{
    if (m_path == inMemory)
        return {};
    // A checkpoint of this connection would wait for its own transaction to end; another connection's copies the log
    // beside it, as far as no reader of an earlier state needs the log still. That one reads the file's header alone,
    // which opens the log, and never the schema, which a planted one may make long to read.
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const CHandle<sqlite3, sqlite3_close> other(opened);
    if (status != SQLITE_OK)
        return lastFailureOf(other.get());
    distrustSchema(other.get());
    sqlite3_busy_timeout(other.get(), static_cast<int>(longest.count()));
    if (sqlite3_exec(other.get(), "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)
        return lastFailureOf(other.get());
    const auto until = std::chrono::steady_clock::now() + longest;
    for (;;) {
        int logged = 0;
        int copied = 0;
        const int checkpoint =
            sqlite3_wal_checkpoint_v2(other.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
        if (checkpoint != SQLITE_OK && checkpoint != SQLITE_BUSY)
            return lastFailureOf(other.get());
        if (checkpoint == SQLITE_OK && copied == logged)
            break;
        if (std::chrono::steady_clock::now() >= until)
            return std::unexpected(Error(errorDomain, SQLITE_BUSY,
                                         "a reader of an earlier state of the file kept its log from being copied "
                                         "into it"));
        std::this_thread::sleep_for(checkpointPause);
    }
    // SQLite syncs the file as a checkpoint copies the last of the log, but not where an earlier one had copied it.
    return syncToDisk(m_path);
}

Database::~Database()
{
    // The last connection to close copies the log into the file and deletes both log and index by their names, which
    // may be another file's by now: the file's own, moved aside, keep what they hold.
    if (!isFileInPlace())
        sqlite3_db_config(m_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    sqlite3_close(m_connection);
}

Result<void> Database::execute(const QString& sql, const std::vector<SqlValue>& values, Durability durability)
{
    if (const auto rows = query(sql, values, durability); !rows)
        return std::unexpected(rows.error());
    return {};
}

Result<std::vector<SqlRow>> Database::query(const QString& sql, const std::vector<SqlValue>& values,
                                            Durability durability)
{
    std::vector<SqlRow> rows;
    const auto read = withDurability(
        durability, [&] { return forEachRow(sql, values, [&](const SqlRow& row) { rows.push_back(row); }); });
    if (!read)
        return std::unexpected(read.error());
    return rows;
}

Result<void> Database::forEachRow(const QString& sql, const std::vector<SqlValue>& values,
                                  const std::function<void(const SqlRow&)>& row)
{
    const std::scoped_lock lock(m_mutex);
    const Result<Statement> statement = prepare(m_connection, sql, values);
    if (!statement)
        return std::unexpected(statement.error());

    int status = sqlite3_step(statement->get());
    for (; status == SQLITE_ROW; status = sqlite3_step(statement->get()))
        row(currentRow(statement->get()));
    if (status != SQLITE_DONE)
        return lastFailureOf(m_connection);
    return {};
}

Result<void> Database::withDurability(Durability durability, const std::function<Result<void>()>& call)
{
    if (durability == Durability::process)
        return call();
    const std::scoped_lock lock(m_mutex);
    if (auto synced = execute(synchronousDisk); !synced)
        return synced;
    const auto restore = qScopeGuard([this] { static_cast<void>(execute(synchronousProcess)); });
    return call();
}

Result<void> Database::transaction(const std::function<Result<void>()>& body, Durability durability)
{
    return withDurability(durability, [&]() -> Result<void> {
        const std::scoped_lock lock(m_mutex);
        if (auto begun = execute("BEGIN IMMEDIATE"); !begun)
            return begun;

        const auto rollBackUnlessCommitted = qScopeGuard([this] {
            if (!sqlite3_get_autocommit(m_connection))
                sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        });
        if (auto outcome = body(); !outcome)
            return outcome;
        return execute("COMMIT");
    });
}

Result<void> Database::transactionInPlace(const std::function<Result<void>()>& body, Durability durability)
{
    return transaction(
        [&]() -> Result<void> {
            if (!isFileInPlace())
                return std::unexpected(Error(replacedDomain, ENOENT, "the file was deleted or replaced while in use"));
            return body();
        },
        durability);
}

} // namespace parvelo::store
