#include "ParveloSDK/Records/PaymentRecords.h"

#include "ParveloSDK/Records/RecordsError.h"
#include "ParveloSDK/Records/RecordsSalvage.h"
#include "ParveloSDK/Records/RecordsTable.h"
#include "platform/core/DeveloperLog.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Clock.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <utility>

namespace parvelo {

namespace {

using namespace records_table;

constexpr char fileName[] = "payment-records.sqlite";
constexpr char inMemory[] = ":memory:";
/// Beside the records: the locks by which processes claim their orders.
constexpr char lockFileSuffix[] = "-claims";
/// The key of the lock file that whoever opens, closes or replaces the records file holds meanwhile, so that no process
/// finds the path empty, or one file's logs beside another, nor deletes the logs of the file that took its file's
/// place.
constexpr char replacingKey[] = "\nthe records file itself";
/// What the files of a file that cannot be read are renamed to, with the time after it.
constexpr char asideSuffix[] = ".unreadable-";
/// What the file that takes the place of one that cannot be read is called while it is made, with the time after it.
constexpr char freshSuffix[] = ".new-";
using namespace records_error;
constexpr const char* errorDomain = records_error::domain;
/// How many times in a row a write follows the file to the one that another process has made anew in its place.
constexpr int mostReopenings = 8;

constexpr char ourTable[] = "payments";
/// The one other object of the file: the index of the table's key.
constexpr char ourIndex[] = "sqlite_autoindex_payments_1";
/// The most objects beside the records that the file may hold and keep: it holds none that the SDK makes.
constexpr std::size_t mostDroppedInPlace = 16;
constexpr char selectSchema[] = "SELECT type, name, sql FROM sqlite_master";
/// Whether the file holds an object but the records' table (?1) in the form given (?2) and its index (?3). Asked of the
/// file, not of its rows read out, since a planted schema may be large.
constexpr char selectForeign[] =
    "SELECT 1 FROM sqlite_master WHERE NOT ((name IS ?1 AND sql IS ?2) OR name IS ?3) LIMIT 1";
/// The objects that go, all but the index of the records' key (?1), and their number; only the first of them (?2), one
/// more than may go in place, which tells that too many do.
constexpr char selectDroppable[] =
    "SELECT type, name, (SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view') OR (type = 'index' AND "
    "name IS NOT ?1)) FROM sqlite_master WHERE type IN ('trigger', 'view') OR (type = 'index' AND name IS NOT ?1) "
    "LIMIT ?2";
constexpr char selectVersion[] = "PRAGMA user_version";
/// Reads every page: a file whose header is sound but some of whose pages are not fails it.
constexpr char checkPages[] = "PRAGMA quick_check";
/// Only the claim's own record: a file that another program put in the place of the one that the claim wrote to may
/// hold another record of the order.
constexpr char updateOpened[] =
    "UPDATE payments SET paymentId = ?, payingDeadline = ?, payingBootId = ?, payingBootDeadline = ?, "
    "payingRequestSinceBoot = ? WHERE orderKey = ? AND paymentId IS ? AND customer = ? AND appId = ? RETURNING orderKey";
/// A mark keeps the moment at which its payment was first settled, on both clocks.
constexpr char updateSettled[] =
    "UPDATE payments SET settledAt = COALESCE(settledAt, ?), settledBootId = IIF(settledAt IS NULL, ?, settledBootId), "
    "settledSinceBoot = IIF(settledAt IS NULL, ?, settledSinceBoot), payingDeadline = NULL, payingBootId = NULL, "
    "payingBootDeadline = NULL, payingRequestSinceBoot = NULL WHERE orderKey = ? AND paymentId IS ?";
constexpr char deleteRecord[] = "DELETE FROM payments WHERE orderKey = ? AND paymentId IS ?";

store::SqlValue sqlValue(const std::optional<QString>& text)
{
    return text ? store::SqlValue(*text) : store::SqlValue();
}

template <class Value>
std::optional<Value> columnValue(const store::SqlRow& row, std::size_t column)
{
    const auto* value = std::get_if<Value>(&row.at(column));
    return value ? std::optional(*value) : std::nullopt;
}

/// A file that SQLite cannot read as a database, or a database of something else.
bool isUnreadable(const Error& error)
{
    return store::Database::isUnreadableFile(error)
           || (error.domain() == errorDomain && error.code() == notARecordsFile);
}

/// An error whose reason, which the console shows of the root of a chain, is its description.
Error told(const Error& error, const QString& description)
{
    return Error(ErrorInfo{
        .domain = error.domain(),
        .code = error.code(),
        .localizedDescription = description,
        .reason = description,
    });
}

/// The file with its log and index.
void removeFile(const QString& path)
{
    for (const QString suffix : {"", "-wal", "-shm"}) {
        QFile::remove(path + suffix);
    }
}

} // namespace

void PaymentRecords::warnOnceOfAnApplicationWithoutAnId()
{
    static std::atomic<bool> hasWarned = false;
    if (hasWarned.load() || !HostApplication::current()->isNamedAfterItsExecutable() || hasWarned.exchange(true)) {
        return;
    }
    qCWarning(developerLog).noquote()
        << QStringLiteral("ParveloSDK: the application has no id of its own (QCoreApplication::setOrganizationDomain "
                          "and setApplicationName), so the SDK keeps its files, the payment records among them, under "
                          "its executable's name, in %1 and %2. Under another name, or another id later, they are not "
                          "found again.")
               .arg(store::applicationSupportDirectory(), store::preferencesDirectory());
}

std::shared_ptr<PaymentRecords> PaymentRecords::standard()
{
    warnOnceOfAnApplicationWithoutAnId();
    // One object for each host application id that the process has run as, so that its purchases see one another.
    static std::map<QString, std::shared_ptr<PaymentRecords>> byPath;
    const QString folder = store::applicationSupportDirectory();
    // A folder that cannot be made leaves a file that cannot be opened, whose error says so.
    static_cast<void>(store::createDirectory(folder));
    const QString path = QDir(folder).filePath(fileName);
    auto& records = byPath[path];
    if (!records) {
        records = openInBackground(path);
    } else {
        records->examineAhead();
    }
    return records;
}

bool PaymentRecords::cannotHoldRecords(const Error& error)
{
    for (const Error* link = &error; link; link = link->underlying() ? &*link->underlying() : nullptr) {
        if (link->domain() == errorDomain && (link->code() == notAFile || link->code() == folderClosedToWriting)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<PaymentRecords> PaymentRecords::open(const QString& path)
{
    const auto records = std::shared_ptr<PaymentRecords>(new PaymentRecords(path));
    records->openFile();
    return records;
}

std::shared_ptr<PaymentRecords> PaymentRecords::openInBackground(const QString& path)
{
    const auto records = std::shared_ptr<PaymentRecords>(new PaymentRecords(path));
    records->startOpening();
    return records;
}

PaymentRecords::PaymentRecords(QString path)
    : m_path(std::move(path))
{
}

// Only a running opening is waited for: one that no thread has begun is left undone.
PaymentRecords::~PaymentRecords()
{
    if (m_opening) {
        m_opening->cancel();
        m_opening->wait();
    }
    closeConnection();
}

void PaymentRecords::startOpening()
{
    m_heldLines.emplace();
    // The object calls off an opening that no thread has begun before it goes, and waits for one that runs.
    m_opening = WorkItem([this] { openOrExamine(); });
    DispatchQueue::global().async([opening = *m_opening, self = weak_from_this()] {
        opening.perform();
        DispatchQueue::main().async([opening, self] {
            // Unless a call has joined it already, or a later opening has begun since.
            if (const auto records = self.lock(); records && records->m_opening == opening) {
                records->joinOpening();
            }
        });
    });
}

void PaymentRecords::examineAhead()
{
    // A claim writes to the connection without asking for the file: none may live while it is looked at or replaced.
    if (m_opening || !m_underWay.empty()) {
        return;
    }
    startOpening();
}

void PaymentRecords::openOrExamine()
{
    // The connection's next statement reads a schema that another program has changed since, as large as that may
    // be: this one does, and a file that is no longer as this release left it is opened anew, and made anew if need be.
    if (m_database && !m_unwritable && m_database->isFileInPlace()) {
        if (const auto ours = isSchemaOurs(); ours && *ours) {
            return;
        }
    }
    openFile();
}

void PaymentRecords::joinOpening()
{
    if (!m_opening) {
        return;
    }
    const WorkItem opening = *std::exchange(m_opening, std::nullopt);
    // Here, where no thread of the queue has begun it by then, as once the pool's threads have stopped at exit, so that
    // a join never waits for work that may not run.
    opening.perform();
    opening.wait();
    const std::vector<QString> lines = std::exchange(m_heldLines, std::nullopt).value_or(std::vector<QString>());
    for (const QString& line : lines) {
        qCWarning(developerLog).noquote() << line;
    }
    // On a turn of their own: the call that joined it may be in the middle of a step of another purchase.
    for (auto& waiter : std::exchange(m_openingWaiters, {})) {
        DispatchQueue::main().async(std::move(waiter));
    }
}

void PaymentRecords::whenOpened(std::function<void()> then)
{
    if (!m_opening) {
        then();
        return;
    }
    // Asked again once the work has been joined: a write that followed it may run by then.
    m_openingWaiters.push_back([self = weak_from_this(), then = std::move(then)]() mutable {
        if (const auto records = self.lock()) {
            records->whenOpened(std::move(then));
        } else {
            then();
        }
    });
}

void PaymentRecords::reopenIfMoved()
{
    if (!m_database || !m_database->isFileInPlace()) {
        openFile();
    }
}

void PaymentRecords::openFile()
{
    m_unwritable.reset();
    auto opened = openAndCheck();
    // A file that another process made anew while this one brought it up, or that this one makes anew, is followed to
    // the one now at the path, though not for ever where others keep making it anew.
    for (int reopening = 0; !opened && m_path != inMemory && reopening < mostReopenings; ++reopening) {
        if (store::Database::isReplacedFile(opened.error())) {
            opened = openAndCheck();
            continue;
        }
        if (!isUnreadable(opened.error())) {
            break;
        }
        const bool isMoved = replaceUnreadable(opened.error());
        // Opened again where it stays too, so that the records that it holds can still be read.
        opened = openAndCheck();
        if (!isMoved) {
            break;
        }
    }
    if (!opened) {
        m_unwritable = opened.error();
        return;
    }
    // A sound file ends every trouble: one met again is new, and is told.
    m_warned.clear();
}

void PaymentRecords::warn(Trouble trouble, const QString& state, const QString& line)
{
    const auto [told, isNew] = m_warned.try_emplace(trouble, state);
    if (!isNew && told->second == state) {
        return;
    }
    told->second = state;
    tell(line);
}

void PaymentRecords::tell(const QString& line)
{
    if (m_heldLines) {
        m_heldLines->push_back(line);
    } else {
        qCWarning(developerLog).noquote() << line;
    }
}

Result<void> PaymentRecords::openAndCheck()
{
    closeConnection();
    m_version = 0;
    auto opened = openConnection();
    // A log that holds nothing, as one made just before the disk ran full, leaves the file as it is.
    if (!opened && !store::Database::isUnreadableFile(opened.error()) && QFile::exists(m_path)
        && QFileInfo(m_path + "-wal").size() == 0) {
        // Where the file cannot be written, its records can still be read, and are not taken for none.
        const auto opening = holdAgainstReplacing();
        if (auto toRead = store::Database::openToRead(m_path)) {
            m_database = std::move(*toRead);
            const auto checked = checkAndUpgrade();
            return std::unexpected(!checked && isUnreadable(checked.error()) ? checked.error()
                                                                             : inFile(opened.error()));
        }
    }
    if (!opened && m_path != inMemory && store::Database::hasNonFileInPlace(m_path)) {
        return std::unexpected(told(Error(errorDomain, notAFile), inFile(opened.error()).localizedDescription()));
    }
    if (!opened) {
        return std::unexpected(inFile(opened.error()));
    }
    m_database = std::move(*opened);
    return checkAndUpgrade();
}

Result<std::unique_ptr<store::Database>> PaymentRecords::openConnection() const
{
    if (m_path == inMemory) {
        return store::Database::open(m_path, busyTimeout);
    }
    // Never while the file is being replaced, which would leave the connection with the old file, or with the old
    // file's logs beside the new one.
    const auto opening = holdAgainstReplacing();
    return store::Database::open(m_path, busyTimeout);
}

void PaymentRecords::closeConnection()
{
    if (!m_database) {
        return;
    }
    // SQLite deletes the logs by their names as the last connection closes, unless it finds that the file has moved,
    // which no process may do meanwhile: after a remaking, those names are the new file's.
    const auto closing = m_path == inMemory ? nullptr : holdAgainstReplacing();
    m_database.reset();
}

void PaymentRecords::removeLeftNewFiles() const
{
    // A new file is made only under the lock against replacing, which this process holds: one beside the path is what
    // a remaking that died before renaming it over the path left, made of records that the file at the path still
    // holds, and it would otherwise stay for good.
    const QFileInfo records(m_path);
    const QDir folder = records.absoluteDir();
    for (const QString& left : folder.entryList({records.fileName() + freshSuffix + "*"}, QDir::Files | QDir::Hidden)) {
        QFile::remove(folder.filePath(left));
    }
}

std::unique_ptr<store::KeyLock> PaymentRecords::holdAgainstReplacing() const
{
    // Without a lock file, as in a folder that takes none, no new file can be made to replace this one either.
    auto held = store::KeyLock::lock(m_path + lockFileSuffix, replacingKey, m_readWaits);
    return held ? std::move(*held) : nullptr;
}

Result<void> PaymentRecords::checkAndUpgrade()
{
    const auto checked = m_database->query(checkPages);
    if (!checked) {
        return std::unexpected(inFile(checked.error()));
    }
    if (checked->size() != 1 || columnValue<QString>(checked->front(), 0) != QString("ok")) {
        const QString problem = checked->empty() ? QString() : columnValue<QString>(checked->front(), 0).value_or("");
        return std::unexpected(inFile(store::Database::damagedFile("the file's pages are damaged: " + problem)));
    }
    return upgrade();
}

bool PaymentRecords::replaceUnreadable(const Error& cause)
{
    // No process opens or closes the file meanwhile, so none finds the path empty, or the old file's logs beside the
    // new one. Taken before the write lock, as every opening takes it before it reads the file.
    const auto replacing = holdAgainstReplacing();
    if (replacing) {
        removeLeftNewFiles();
    }
    // Another process may still write to the file through a connection of its own: its write lock is held from the
    // read of the records until the new file is in place, and the path is seen to lead to it under that lock, so that
    // no record lands in the file that goes aside, nor is a file that another has made anew meanwhile put aside. A file
    // whose lock cannot be taken because it cannot be read or written takes no record of anyone either.
    bool isHeld = false;
    std::optional<Replacement> replaced;
    if (m_database) {
        const auto done = m_database->transactionInPlace([&]() -> Result<void> {
            isHeld = true;
            replaced = moveAside(cause, true);
            return {};
        });
        if (!isHeld && !done && store::Database::isReplacedFile(done.error())) {
            return true;
        }
        if (!isHeld && !done && store::Database::isBusy(done.error())) {
            warn(Trouble::unreplaceable, cause.localizedDescription() + " busy",
                 QString("ParveloSDK: the payment records file %1 cannot be used as it is (%2), but another process "
                         "writes to it for longer than its remaking waits (%3), so it stays as it is until the next "
                         "try")
                     .arg(m_path, cause.localizedDescription(), done.error().localizedDescription()));
            return false;
        }
    }
    if (!isHeld) {
        replaced = moveAside(cause, false);
    }
    // Closed only once the new file is in place, so that SQLite finds the old one moved and leaves the logs at the
    // path, which are the new one's by then.
    m_database.reset();
    if (!replaced) {
        return false;
    }
    if (replaced->isWhole) {
        for (const QString suffix : {"", "-wal", "-shm"}) {
            QFile::remove(replaced->aside + suffix);
        }
        tell(
            QString("ParveloSDK: the payment records file %1 cannot be used as it is (%2), so a new one is made in its "
                    "place with the %3 records that it held, and nothing else of it is kept")
                .arg(m_path, cause.localizedDescription())
                .arg(replaced->records));
    } else if (replaced->records > 0) {
        tell(QString("ParveloSDK: the payment records file %1 cannot be read whole (%2), so it is kept as %3 and a new "
                     "one is made with the %4 records that could still be read from it; a payment under way whose "
                     "record was not among them is not guarded against a second charge")
                 .arg(m_path, cause.localizedDescription(), replaced->aside)
                 .arg(replaced->records));
    } else {
        tell(QString("ParveloSDK: the payment records file %1 holds no records that can be read (%2), so it is kept as "
                     "%3 and a new one is made; a payment that was under way when it was spoilt is not guarded against "
                     "a second charge")
                 .arg(m_path, cause.localizedDescription(), replaced->aside));
    }
    return true;
}

std::optional<PaymentRecords::Replacement> PaymentRecords::moveAside(const Error& cause, bool isHeld)
{
    // A file that SQLite reads whole but that holds what is not ours is read through the connection that has read its
    // schema already, which a large one takes long to; only one that SQLite cannot read is read from a copy.
    const bool isReadWhole = m_database && cause.domain() == errorDomain && cause.code() == notARecordsFile;
    const std::vector<PaymentRecord> readable = isReadWhole ? readableRecords(*m_database) : salvagedRecords(m_path);
    // Every row of its table read: the file put aside holds nothing that the new one lacks.
    bool isWhole = false;
    if (isReadWhole) {
        const auto counted = m_database->query("SELECT count(*) FROM payments");
        isWhole = counted && !counted->empty() && columnValue<qint64>(counted->front(), 0) == qint64(readable.size());
    }
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
    const QString aside = m_path + asideSuffix + stamp;
    const QString fresh = m_path + freshSuffix + stamp;
    // The old file goes aside only once the new one holds what was read from it: a disk that cannot take the new one
    // leaves the old in place, and its records are read from it again at the next try.
    if (const auto made = makeFile(fresh, readable); !made) {
        // A full disk fails the new file at one step or another: the file's state is its cause and what was read.
        warn(Trouble::unreplaceable, QString("%1 %2").arg(cause.localizedDescription()).arg(readable.size()),
             QString("ParveloSDK: the payment records file %1 cannot be read whole (%2), and a new one with the %3 "
                     "records read from it cannot be made (%4), so it stays as it is, and no payment starts until the "
                     "new one can be made")
                 .arg(m_path, cause.localizedDescription())
                 .arg(readable.size())
                 .arg(made.error().localizedDescription()));
        return std::nullopt;
    }
    // The path leads to the old file until the new one is renamed over it in one step, and to the new one from then on,
    // whenever the process may end. The old file's log and index cannot move in that step too: its log, which would
    // otherwise be read into the new file, goes aside before, once every commit that it holds has been copied into the
    // file, under the write lock that keeps anyone from adding one. A file that could not be locked, as one that SQLite
    // cannot read, cannot take its log in: its log goes aside with its copy just before the new file takes the path.
    if (isHeld) {
        if (const auto taken = m_database->takeLogIn(busyTimeout); !taken) {
            removeFile(fresh);
            warn(Trouble::unreplaceable, cause.localizedDescription() + " log",
                 QString("ParveloSDK: the payment records file %1 cannot be used as it is (%2), but its log cannot be "
                         "copied into it (%3), so it stays as it is until the next try")
                     .arg(m_path, cause.localizedDescription(), taken.error().localizedDescription()));
            return std::nullopt;
        }
    }
    // Kept under another name before anything at the path moves: a second name of the same file where the folder takes
    // one, a copy of it otherwise.
    const QByteArray oldName = QFile::encodeName(m_path);
    const QByteArray asideName = QFile::encodeName(aside);
    if (::link(oldName.constData(), asideName.constData()) != 0
        && !(QFile::copy(m_path, aside) && store::syncToDisk(aside))) {
        QFile::remove(aside);
        removeFile(fresh);
        return std::nullopt;
    }
    // The index first: an opening between the two steps makes an index of its own from the log, which holds no more
    // than the file does by then. A connection to the old file whose log or index has moved writes nothing through
    // them.
    std::vector<QString> moved;
    const auto undo = [&] {
        for (const QString& suffix : moved) {
            QFile::rename(aside + suffix, m_path + suffix);
        }
        QFile::remove(aside);
        removeFile(fresh);
    };
    for (const QString suffix : {"-shm", "-wal"}) {
        if (QFile::exists(m_path + suffix)) {
            if (!QFile::rename(m_path + suffix, aside + suffix)) {
                undo();
                return std::nullopt;
            }
            moved.push_back(suffix);
        }
    }
    // Over whatever another program may have made at the path meanwhile, which QFile would not replace.
    if (std::rename(QFile::encodeName(fresh).constData(), oldName.constData()) != 0) {
        undo();
        return std::nullopt;
    }
    // A power cut before the folder reaches the disk undoes steps from the last, each of which left a file whole.
    static_cast<void>(store::syncToDisk(QFileInfo(m_path).absolutePath()));
    return Replacement{.aside = aside, .records = readable.size(), .isWhole = isWhole};
}

Result<void> PaymentRecords::makeFile(const QString& path, const std::vector<PaymentRecord>& records)
{
    removeFile(path);
    auto made = [&]() -> Result<void> {
        const auto opened = store::Database::open(path, busyTimeout);
        if (!opened) {
            return std::unexpected(opened.error());
        }
        store::Database& database = **opened;
        return database.transaction(
            [&]() -> Result<void> {
                for (const QString& step :
                     {QString(createTable), QString("PRAGMA user_version = %1").arg(formatVersion)}) {
                    if (auto done = database.execute(step); !done) {
                        return done;
                    }
                }
                for (const PaymentRecord& record : records) {
                    if (auto inserted = database.execute(insertRecord, insertValues(record)); !inserted) {
                        return inserted;
                    }
                }
                return {};
            },
            store::Durability::disk);
    }();
    // Closed, the file has taken its log in, which goes: one left behind tells of a close that could not write. Synced,
    // it is whole on the disk before it takes the old one's place.
    if (made && QFile::exists(path + "-wal")) {
        made = std::unexpected(Error("FileError", EIO, "the new file could not take in its log"));
    }
    if (made) {
        made = store::syncToDisk(path);
    }
    if (!made) {
        removeFile(path);
    }
    return made;
}

Result<void> PaymentRecords::upgrade()
{
    const auto readVersion = [this]() -> Result<int> {
        const auto rows = m_database->query(selectVersion);
        if (!rows) {
            return std::unexpected(inFile(rows.error()));
        }
        const auto version = rows->empty() ? std::nullopt : columnValue<qint64>(rows->front(), 0);
        return static_cast<int>(version.value_or(0));
    };
    const auto version = readVersion();
    if (!version) {
        return std::unexpected(version.error());
    }
    m_version = *version;
    if (m_version > formatVersion) {
        const Error error(errorDomain, laterVersion);
        return std::unexpected(
            told(error, QString("%1: the file is of format version %2, which a later release writes; this one reads "
                                "its records but writes none")
                            .arg(m_path)
                            .arg(m_version)));
    }
    if (m_version == formatVersion) {
        const auto ours = isSchemaOurs();
        if (!ours) {
            return std::unexpected(inFile(ours.error()));
        }
        if (*ours) {
            return {};
        }
    }
    // Another process may bring the file up at the same time, or make it anew: the transaction decides who does.
    const auto upgraded = m_database->transactionInPlace([&]() -> Result<void> {
        const auto current = readVersion();
        if (!current) {
            return std::unexpected(current.error());
        }
        // Before the table changes, which would change what refers to it too.
        if (auto dropped = dropWhatIsNotOurs(); !dropped) {
            return dropped;
        }
        if (*current != formatVersion) {
            if (auto brought = bringUp(*current); !brought) {
                return brought;
            }
        }
        const auto ours = isSchemaOurs();
        if (ours && !*ours) {
            return std::unexpected(Error(errorDomain, notARecordsFile, "the file's table of records is not ours"));
        }
        return ours ? Result<void>() : std::unexpected(ours.error());
    });
    if (!upgraded) {
        return std::unexpected(store::Database::isReplacedFile(upgraded.error()) ? upgraded.error()
                                                                                 : inFile(upgraded.error()));
    }
    m_version = formatVersion;
    return {};
}

Result<void> PaymentRecords::bringUp(int version)
{
    const auto schema = m_database->query(selectSchema);
    if (!schema) {
        return std::unexpected(schema.error());
    }
    const auto isTable = [](const store::SqlRow& row) { return columnValue<QString>(row, 0) == QString("table"); };
    const bool hasRecords = std::ranges::any_of(
        *schema, [&](const store::SqlRow& row) { return isTable(row) && columnValue<QString>(row, 1) == ourTable; });
    if (!hasRecords && std::ranges::any_of(*schema, isTable)) {
        return std::unexpected(Error(errorDomain, notARecordsFile, "the file holds tables of something else"));
    }
    // An older table's records go aside while the table is made anew, so that it is in the form of this version.
    const std::vector<QString> steps =
        hasRecords ? std::vector<QString>{"CREATE TEMP TABLE older_payments AS " + selectOlderTable(version),
                                          "DROP TABLE payments", createTable,
                                          "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, "
                                          "publicKey, paymentKind, payingDeadline, payingBootId, payingBootDeadline, "
                                          "settledAt, settledBootId, settledSinceBoot, maskedPan, "
                                          "payingRequestSinceBoot) SELECT * FROM temp.older_payments",
                                          "DROP TABLE temp.older_payments"}
                   : std::vector<QString>{createTable};
    for (const QString& step : steps) {
        if (auto done = m_database->execute(step); !done) {
            return done;
        }
    }
    return m_database->execute(QString("PRAGMA user_version = %1").arg(formatVersion));
}

Result<bool> PaymentRecords::isSchemaOurs()
{
    const auto foreign = m_database->query(selectForeign, {QString(ourTable), QString(createTable), QString(ourIndex)});
    if (!foreign) {
        return std::unexpected(foreign.error());
    }
    return foreign->empty();
}

// Anything but the records that the file defines may have been put there to act on them: it goes.
Result<void> PaymentRecords::dropWhatIsNotOurs()
{
    const auto droppable = m_database->query(selectDroppable, {QString(ourIndex), qint64(mostDroppedInPlace + 1)});
    if (!droppable) {
        return std::unexpected(droppable.error());
    }
    // Each drop searches the whole schema: many would hold the main thread for seconds, so such a file is made anew of
    // its records instead, in time that grows only with its size.
    const qint64 count = droppable->empty() ? 0 : columnValue<qint64>(droppable->front(), 2).value_or(0);
    if (count > qint64(mostDroppedInPlace)) {
        return std::unexpected(Error(errorDomain, notARecordsFile,
                                     QString("the file holds %1 objects that are not its records'").arg(count)));
    }
    for (const store::SqlRow& row : *droppable) {
        const QString type = columnValue<QString>(row, 0).value_or("");
        const QString name = columnValue<QString>(row, 1).value_or("");
        if (auto dropped =
                m_database->execute("DROP " + type.toUpper() + " \"" + QString(name).replace('"', "\"\"") + '"');
            !dropped) {
            return dropped;
        }
    }
    return {};
}

Result<void> PaymentRecords::writable()
{
    joinOpening();
    return openForWriting();
}

Result<void> PaymentRecords::openForWriting()
{
    // A file that could not be written may have been mended since, or have room again.
    if (m_unwritable) {
        openFile();
    } else {
        reopenIfMoved();
    }
    if (m_unwritable) {
        return std::unexpected(*m_unwritable);
    }
    return {};
}

// The reason is what a chain of errors shows of its root, as the console line of an error screen does.
// No retry can make what the folder refuses, whether the opening or a write meets it: the error tells so, with the
// file's own cause in its description.
Error PaymentRecords::inFile(const Error& error) const
{
    const QString description = m_path + ": " + error.localizedDescription();
    if (store::Database::isFolderClosedToWriting(m_path, error)) {
        return told(Error(errorDomain, folderClosedToWriting), description);
    }
    return told(error, description);
}

Result<std::vector<store::SqlRow>>
PaymentRecords::change(const QString& sql, const std::vector<store::SqlValue>& values, store::Durability durability)
{
    std::vector<store::SqlRow> rows;
    const auto write = [&] {
        return m_database->transactionInPlace(
            [&]() -> Result<void> {
                auto changed = m_database->query(sql, values);
                if (!changed) {
                    return std::unexpected(changed.error());
                }
                rows = std::move(*changed);
                return {};
            },
            durability);
    };
    auto written = write();
    // Made anew since it was opened, by another process that carried every record of it into the new file: the write
    // goes there.
    for (int reopening = 0; !written && store::Database::isReplacedFile(written.error()) && m_path != inMemory
                            && reopening < mostReopenings;
         ++reopening) {
        openFile();
        if (m_unwritable) {
            return std::unexpected(*m_unwritable);
        }
        written = write();
    }
    if (written) {
        return rows;
    }
    const Error failure = inFile(written.error());
    // A connection that a full disk or a lost file has failed may stay so: the next claim opens the file afresh. One
    // that only met another process's write has not failed, whereas an opening that met one has left the file unmended.
    if (!store::Database::isConstraintFailure(failure) && !store::Database::isBusy(failure)) {
        m_unwritable = failure;
    }
    return std::unexpected(failure);
}

Result<std::unique_ptr<store::KeyLock>> PaymentRecords::lockOrder(const QString& orderKey) const
{
    return store::KeyLock::tryLock(m_path + lockFileSuffix, orderKey.toUtf8());
}

void PaymentRecords::findWhenTheFileAllows(const QString& orderKey, Found found, Waiting waiting)
{
    const auto record = std::make_shared<Result<std::optional<PaymentRecord>>>(std::nullopt);
    // The clock is read here, on the main thread.
    readInTheBackground(
        [this, orderKey, pastItsTime = markPastItsTimeValues(*Clock::current().get()),
         record](const std::function<void()>& waits) {
            reopenIfMoved();
            *record = read(orderKey, pastItsTime, waits);
        },
        [record, found = std::move(found)] { found(*record); }, std::move(waiting));
}

void PaymentRecords::readInTheBackground(std::function<void(const std::function<void()>& waits)> read,
                                         std::function<void()> then, Waiting waiting)
{
    // Main thread only: told once at most, and never once the answer has come.
    struct Wait {
        Waiting waiting;
        bool isAnswered = false;
        void tell()
        {
            if (!isAnswered && waiting) {
                std::exchange(waiting, {})();
            }
        }
    };
    const auto wait = std::make_shared<Wait>(Wait{.waiting = std::move(waiting)});
    if (m_opening) {
        DispatchQueue::main().async([wait] { wait->tell(); });
    }
    // The background holds the wait only weakly, so that whoever waits is let go of on the main thread.
    writeInTheBackground(
        [this, read = std::move(read), told = std::weak_ptr<Wait>(wait)] {
            const std::function<void()> waits = [told] {
                DispatchQueue::main().async([told] {
                    if (const auto each = told.lock()) {
                        each->tell();
                    }
                });
            };
            // Every wait of the read is told, for whatever it waits: a busy file, which the read itself waits out, and
            // another process that has the file's turn to open, close or make it anew, wherever the read meets it.
            m_readWaits = waits;
            read(waits);
            m_readWaits = {};
        },
        [wait, then = std::move(then)] {
            wait->isAnswered = true;
            then();
        });
}

Result<std::optional<PaymentRecord>> PaymentRecords::read(const QString& orderKey,
                                                          const std::vector<store::SqlValue>& pastItsTime,
                                                          const std::function<void()>& waits)
{
    const auto readInPlace = [&] {
        auto record = readRecord(orderKey, pastItsTime);
        // Made anew by another process as it was read: what the file in its place holds may have changed since.
        for (int reopening = 0; m_database && !m_database->isFileInPlace() && reopening < mostReopenings; ++reopening) {
            openFile();
            record = readRecord(orderKey, pastItsTime);
        }
        return record;
    };
    // Real time, as SQLite's own wait for the file is: another process holds it, whatever the clock of the queues.
    const auto start = std::chrono::steady_clock::now();
    auto record = readInPlace();
    for (bool isWaiting = false; waits && !record && store::Database::isBusy(record.error());) {
        if (!std::exchange(isWaiting, true)) {
            waits();
        }
        if (std::chrono::steady_clock::now() - start >= longestWaitForTheFile) {
            record = std::unexpected(
                told(record.error(), QString("%1, for longer than the %2 s that a read of a payment's record waits "
                                             "for it")
                                         .arg(record.error().localizedDescription())
                                         .arg(longestWaitForTheFile.count())));
            break;
        }
        record = readInPlace();
    }
    if (record) {
        m_warned.erase(Trouble::unreadableRecord);
    } else {
        const QString cause = record.error().localizedDescription();
        warn(Trouble::unreadableRecord, cause,
             "ParveloSDK: an order's payment record cannot be read, so whether an earlier payment of it took money is "
             "not known: "
                 + cause);
    }
    return record;
}

Result<std::optional<PaymentRecord>> PaymentRecords::readRecord(const QString& orderKey,
                                                                const std::vector<store::SqlValue>& pastItsTime)
{
    // A file that cannot be opened or read, but in whose place nothing could hold a record, holds none: the claim
    // then fails with its cause, and nothing is paid.
    if (!m_database) {
        if (store::Database::holdsNothing(m_path)) {
            return std::nullopt;
        }
        return std::unexpected(m_unwritable.value_or(inFile(Error(errorDomain, fileNotOpen, "the file is not open"))));
    }
    auto rows = m_database->query(selectByKey(m_version), {orderKey});
    if (!rows && store::Database::isUnreadableFile(rows.error()) && m_path != inMemory) {
        // Spoilt since it was opened: what can still be read of it is in a new file then.
        openFile();
        if (!m_database) {
            return std::unexpected(*m_unwritable);
        }
        rows = m_database->query(selectByKey(m_version), {orderKey});
    }
    if (!rows) {
        if (store::Database::holdsNothing(m_path)) {
            return std::nullopt;
        }
        return std::unexpected(inFile(rows.error()));
    }
    if (rows->empty()) {
        return std::nullopt;
    }
    auto record = recordFrom(rows->front());
    if (!record) {
        return std::unexpected(inFile(record.error()));
    }
    if (record->orderKey != orderKey) {
        return std::unexpected(inFile(store::Database::damagedFile("the index of the records leads elsewhere")));
    }
    if (record->settledAt && isMarkPastItsTime(orderKey, pastItsTime)) {
        return std::nullopt;
    }
    return std::move(*record);
}

// Judged as the claim judges it, on both clocks, so that a wall clock set ahead neither ends a mark here nor lets the
// claim refuse an order that a look would take for free. A file of an older version keeps no mark's moment on the
// machine's clock, and cannot be written to pay anew: its marks hold.
bool PaymentRecords::isMarkPastItsTime(const QString& orderKey, const std::vector<store::SqlValue>& pastItsTime)
{
    if (m_version != formatVersion) {
        return false;
    }
    std::vector<store::SqlValue> values{orderKey};
    values.insert(values.end(), pastItsTime.begin(), pastItsTime.end());
    const auto rows =
        m_database->query(QString("SELECT 1 FROM payments WHERE orderKey = ? AND ") + markPastItsTime, values);
    return rows && !rows->empty();
}

bool PaymentRecords::isUnderWay(const QString& orderKey) const
{
    return m_underWay.contains(orderKey);
}

void PaymentRecords::claimWhenTheFileAllows(const PaymentRecord& record, Claimed claimed)
{
    if (isUnderWay(record.orderKey)) {
        DispatchQueue::main().async([claimed = std::move(claimed)] { claimed(nullptr); });
        return;
    }
    // The clock is read here, on the main thread.
    const auto written = std::make_shared<Result<ClaimWritten>>();
    writeInTheBackground([this, record, pastItsTime = markPastItsTimeValues(*Clock::current().get()),
                          written] { *written = writeClaim(record, false, pastItsTime); },
                         [self = shared_from_this(), record, written, claimed = std::move(claimed)] {
                             if (!*written) {
                                 claimed(std::unexpected((*written).error()));
                                 return;
                             }
                             // Another purchase of this process that claimed it meanwhile holds its lock, and so wrote
                             // nothing here. A lock taken for a record that stood in the way goes before whoever is
                             // told looks at that record, which takes the lock again.
                             if (!(*written)->isWritten || self->isUnderWay(record.orderKey)) {
                                 (*written)->lock.reset();
                                 claimed(nullptr);
                                 return;
                             }
                             claimed(self->hold(record, false, std::move((*written)->lock)));
                         });
}

Result<PaymentRecords::ClaimWritten> PaymentRecords::writeClaim(const PaymentRecord& record, bool isLocked,
                                                                const std::vector<store::SqlValue>& pastItsTime)
{
    // An opening that must mend the file (drop what another program planted, or make it anew) needs its write lock as
    // the claim does, and waits for it here as the claim's write does: each try holds the lock against replacing for no
    // longer than SQLite's short wait, so that other processes open and read the file between them.
    if (auto ready = waitingForTheFile([this] { return openForWriting(); }); !ready) {
        return std::unexpected(ready.error());
    }
    std::unique_ptr<store::KeyLock> lock;
    if (!isLocked && m_path != inMemory) {
        auto locked = lockOrder(record.orderKey);
        if (!locked) {
            const Error& error = locked.error();
            return std::unexpected(told(error, error.localizedDescription()));
        }
        if (!*locked) {
            return ClaimWritten{};
        }
        lock = std::move(*locked);
    }
    ClaimWritten claimed{.lock = std::move(lock)};
    const auto done = waitingForTheFile([&]() -> Result<void> {
        // A file made anew by another process meanwhile, whose opening met a write, is opened again before the claim.
        if (auto ready = openForWriting(); !ready) {
            return ready;
        }
        const auto inserted = insertClaimed(record, pastItsTime);
        if (!inserted) {
            return std::unexpected(inserted.error());
        }
        claimed.isWritten = *inserted;
        return {};
    });
    if (!done) {
        return std::unexpected(done.error());
    }
    return claimed;
}

Result<void> PaymentRecords::waitingForTheFile(const std::function<Result<void>()>& write)
{
    // Real time, as SQLite's own wait for the file is: another process holds it, whatever the clock of the queues.
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        auto written = write();
        if (written || !store::Database::isBusy(written.error())) {
            return written;
        }
        if (std::chrono::steady_clock::now() - start >= longestWaitForTheFile) {
            return std::unexpected(
                told(written.error(), QString("%1, for longer than the %2 s that a write of a payment waits for it")
                                          .arg(written.error().localizedDescription())
                                          .arg(longestWaitForTheFile.count())));
        }
    }
}

Result<bool> PaymentRecords::insertClaimed(const PaymentRecord& record, const std::vector<store::SqlValue>& pastItsTime)
{
    std::vector<store::SqlValue> values = insertValues(record);
    values.insert(values.end(), pastItsTime.begin(), pastItsTime.end());
    auto inserted = change(claimRecord, values);
    if (!inserted && isUnreadable(inserted.error()) && m_path != inMemory) {
        // Spoilt since it was opened: the new file takes the claim.
        openFile();
        if (auto ready = openForWriting(); !ready) {
            return std::unexpected(ready.error());
        }
        inserted = change(claimRecord, values);
    }
    if (!inserted) {
        return std::unexpected(inserted.error());
    }
    if (inserted->empty()) {
        return false;
    }
    // Marks past their time, of any order, have done their work. Only a file that has just taken a record is asked,
    // so that a busy one keeps the claim no longer; a mark that cannot go now goes at a later claim.
    static_cast<void>(m_database->execute(QString("DELETE FROM payments WHERE ") + markPastItsTime, pastItsTime));
    return true;
}

PaymentRecords::Takeover PaymentRecords::takenOver(const QString& orderKey, const std::optional<PaymentRecord>& record,
                                                   std::unique_ptr<store::KeyLock> lock)
{
    if (!record) {
        // Handed, held, to the payment that may follow, which needs the order's lock.
        if (!lock && m_path != inMemory) {
            return Takeover{};
        }
        const auto claim = hold(PaymentRecord{.orderKey = orderKey}, true, std::move(lock));
        claim->m_isSettled = true;
        claim->m_isUnpaid = true;
        return Takeover{.claim = claim};
    }
    return Takeover{.claim = hold(*record, true, std::move(lock))};
}

void PaymentRecords::takeOverWhenTheFileAllows(const QString& orderKey, TakenOver taken, Waiting waiting)
{
    // Told on the turn on which the order is found held, so that whoever hears it finds the purchase that holds it
    // still there: one that has let go of it meanwhile leaves it to be read.
    if (isUnderWay(orderKey)) {
        DispatchQueue::main().async(
            [self = shared_from_this(), orderKey, taken = std::move(taken), waiting = std::move(waiting)]() mutable {
                if (self->isUnderWay(orderKey)) {
                    taken(Takeover{.isHeld = true});
                    return;
                }
                self->takeOverWhenTheFileAllows(orderKey, std::move(taken), std::move(waiting));
            });
        return;
    }
    const auto read = std::make_shared<TakeoverRead>();
    // The clock is read here, on the main thread.
    readInTheBackground(
        [this, orderKey, pastItsTime = markPastItsTimeValues(*Clock::current().get()),
         read](const std::function<void()>& waits) { *read = readTakenOver(orderKey, pastItsTime, waits); },
        [self = shared_from_this(), orderKey, read, taken = std::move(taken)] {
            // Let go of here, on the main thread, unless it is held.
            auto lock = std::move(read->lock);
            // Another purchase of this process that took the order meanwhile, as in memory, where no lock tells it.
            if (read->isHeld || self->isUnderWay(orderKey)) {
                taken(Takeover{.isHeld = true});
                return;
            }
            if (!read->record) {
                taken(std::unexpected(read->record.error()));
                return;
            }
            taken(self->takenOver(orderKey, *read->record, std::move(lock)));
        },
        std::move(waiting));
}

void PaymentRecords::takeOverIfRecordedWhenTheFileAllows(const QString& orderKey, TakenOver taken, Waiting waiting)
{
    if (isUnderWay(orderKey)) {
        takeOverWhenTheFileAllows(orderKey, std::move(taken), std::move(waiting));
        return;
    }
    // Main thread only, as both reads tell it there.
    const auto waits = [once = std::make_shared<Waiting>(std::move(waiting))] {
        if (*once) {
            std::exchange(*once, {})();
        }
    };
    findWhenTheFileAllows(
        orderKey,
        [self = shared_from_this(), orderKey, taken = std::move(taken),
         waits](const Result<std::optional<PaymentRecord>>& found) mutable {
            // Whatever stands, or cannot be told, is read again once the order is held: another process may settle or
            // claim it meanwhile, and only a look that holds the order may erase or settle what it finds.
            if (found && !*found && !self->isUnderWay(orderKey)) {
                taken(Takeover{});
                return;
            }
            std::optional<PaymentRecord> read = found ? *found : std::nullopt;
            self->takeOverWhenTheFileAllows(
                orderKey,
                [taken = std::move(taken), read = std::move(read)](Result<Takeover> takeover) {
                    if (takeover && takeover->isHeld) {
                        takeover->heldRecord = read;
                    }
                    taken(std::move(takeover));
                },
                waits);
        },
        waits);
}

PaymentRecords::TakeoverRead PaymentRecords::readTakenOver(const QString& orderKey,
                                                           const std::vector<store::SqlValue>& pastItsTime,
                                                           const std::function<void()>& waits)
{
    reopenIfMoved();
    TakeoverRead taken;
    if (m_path != inMemory) {
        // Without a lock file, which no process can then pay by, the settling goes on alone.
        auto locked = lockOrder(orderKey);
        if (locked && !*locked) {
            taken.isHeld = true;
            return taken;
        }
        if (locked) {
            taken.lock = std::move(*locked);
        }
    }
    // Read only now: until the order was held, another process could settle its record or claim it anew.
    taken.record = read(orderKey, pastItsTime, waits);
    return taken;
}

void PaymentRecords::Hold::wake(bool isTaken)
{
    for (auto& waiter : std::exchange(waiters, {})) {
        DispatchQueue::main().async([waiter = std::move(waiter), isTaken] { waiter(isTaken); });
    }
}

bool PaymentRecords::afterSettling(const QString& orderKey, SettlingEnd then)
{
    const auto found = m_underWay.find(orderKey);
    if (found == m_underWay.end() || (!found->second.isSettling && !found->second.isWritingItsEnd)) {
        return false;
    }
    if (found->second.isTaken) {
        DispatchQueue::main().async([then = std::move(then)] { then(true); });
    } else {
        found->second.waiters.push_back(std::move(then));
    }
    return true;
}

std::shared_ptr<PaymentClaim> PaymentRecords::hold(const PaymentRecord& record, bool isSettling,
                                                   std::unique_ptr<store::KeyLock> lock)
{
    m_underWay.emplace(record.orderKey, Hold{.isSettling = isSettling});
    return std::make_shared<PaymentClaim>(shared_from_this(), record, std::move(lock));
}

void PaymentRecords::notePaid(const QString& orderKey, const QByteArray& customer)
{
    // The purchase that runs it settles it.
    if (isUnderWay(orderKey)) {
        return;
    }
    // Read off the main thread once what is written there has ended, never waiting for it here.
    findWhenTheFileAllows(orderKey, [self = shared_from_this(), orderKey,
                                     customer](const Result<std::optional<PaymentRecord>>& found) {
        if (!found || !*found || (*found)->customer != customer || (*found)->settledAt || self->isUnderWay(orderKey)) {
            return;
        }
        // Read again once held: the record may have become another one meanwhile.
        self->takeOverWhenTheFileAllows(orderKey, [customer](Result<Takeover> taken) {
            if (taken && taken->claim && taken->claim->record().customer == customer) {
                taken->claim->settle();
            }
        });
    });
}

std::pair<QString, std::vector<store::SqlValue>> PaymentRecords::settling(const PaymentRecord& record, bool isPaid)
{
    // A mark of a payment that has no id would hold the order with nothing to look at.
    if (!isPaid || !record.paymentId) {
        return {deleteRecord, {record.orderKey, sqlValue(record.paymentId)}};
    }
    const auto clock = Clock::current().get();
    const BootTime boot = clock->bootTime();
    return {updateSettled,
            {clock->now().toMSecsSinceEpoch(), QString::fromLatin1(boot.bootId), qint64(boot.sinceBoot.count()),
             record.orderKey, sqlValue(record.paymentId)}};
}

void PaymentRecords::settleRecord(std::shared_ptr<const PaymentClaim> claim, bool isPaid, std::function<void()> settled)
{
    if (const auto found = m_underWay.find(claim->record().orderKey); found != m_underWay.end()) {
        found->second.isWritingItsEnd = true;
    }
    // Written off the main thread after whatever runs there, never waited for here, with the record as the notes ahead
    // of it leave it, with its payment's id.
    afterWhatRuns(
        [self = shared_from_this(), claim = std::move(claim), isPaid, settled = std::move(settled)]() mutable {
            // The claim, with the order's lock, is held until the record is written, and goes before `settled` is
            // called, so that a purchase started from there finds the order free.
            auto held = std::move(claim);
            const PaymentRecord record = held->record();
            self->settleInTheBackground(record, isPaid, [self, claim = std::move(held), settled]() mutable {
                const QString orderKey = claim->record().orderKey;
                claim.reset();
                // A claim handed on to the payment that follows still holds the order, now with its end written: a
                // look that waited for that end finds the order held by that payment.
                if (const auto found = self->m_underWay.find(orderKey);
                    found != self->m_underWay.end() && found->second.isWritingItsEnd) {
                    found->second.isWritingItsEnd = false;
                    found->second.wake(false);
                }
                if (settled) {
                    settled();
                }
            });
        });
}

void PaymentRecords::afterWhatRuns(std::function<void()> step)
{
    if (!m_opening) {
        step();
        return;
    }
    m_openingWaiters.push_back(
        [self = shared_from_this(), step = std::move(step)]() mutable { self->afterWhatRuns(std::move(step)); });
}

// A record that stays is asked about again before the order's next payment. A write that failed before does not stop
// this one: the file may take it now, or be opened afresh for it.
void PaymentRecords::settleInTheBackground(const PaymentRecord& record, bool isPaid, std::function<void()> settled)
{
    const auto outcome = std::make_shared<Result<void>>();
    writeInTheBackground(
        [this, statement = settling(record, isPaid), outcome] {
            *outcome = waitingForTheFile([&]() -> Result<void> {
                if (auto ready = openForWriting(); !ready) {
                    return ready;
                }
                const auto changed = change(statement.first, statement.second);
                return changed ? Result<void>() : std::unexpected(changed.error());
            });
        },
        [paymentId = record.paymentId, outcome, settled = std::move(settled)] {
            // It stays, and is looked at again before the order is paid anew.
            if (!*outcome) {
                qCWarning(developerLog).noquote()
                    << QString("ParveloSDK: the record of the payment %1 could not be settled, so the next start of "
                               "its order asks the acquirer about it again: %2")
                           .arg(paymentId.value_or("without an id"), outcome->error().localizedDescription());
            }
            if (settled) {
                settled();
            }
        });
}

void PaymentRecords::writeInTheBackground(std::function<void()> work, std::function<void()> then)
{
    if (m_opening) {
        m_openingWaiters.push_back(
            [self = shared_from_this(), work = std::move(work), then = std::move(then)]() mutable {
                self->writeInTheBackground(std::move(work), std::move(then));
            });
        return;
    }
    m_heldLines.emplace();
    m_opening = WorkItem(std::move(work));
    // Held until `then` has run: the claim that waits for it keeps the object too. Both are handed on to the main
    // queue, so that neither goes on the background thread, where nothing of a purchase may be touched.
    DispatchQueue::global().async([opening = *m_opening, self = shared_from_this(), then = std::move(then)]() mutable {
        opening.perform();
        DispatchQueue::main().async([opening, self = std::move(self), then = std::move(then)]() mutable {
            if (self->m_opening == opening) {
                self->joinOpening();
            }
            // Let go of here, on the main thread, whatever the queue does with this closure later.
            std::exchange(then, {})();
        });
    });
}

Result<void> PaymentRecords::writeOpened(const PaymentRecord& record, const QString& paymentId,
                                         const std::optional<PayingDeadline>& deadline)
{
    // A file closed under the claim, as by a reopening that failed while it waited, is opened again for it.
    if (!m_database) {
        openFile();
    }
    if (!m_database) {
        return std::unexpected(m_unwritable.value_or(
            inFile(Error(errorDomain, fileClosedUnderClaim, "the file was closed under the payment's claim"))));
    }
    // What stops a second charge must outlive a power cut before the request that may pay goes; a deadline that goes
    // need not, since one left behind only makes a later look wait for it.
    const auto durability = deadline ? store::Durability::disk : store::Durability::process;
    std::vector<store::SqlValue> values{paymentId};
    for (store::SqlValue& each : deadlineValues(deadline)) {
        values.push_back(std::move(each));
    }
    values.emplace_back(record.orderKey);
    values.push_back(sqlValue(record.paymentId));
    values.emplace_back(record.customer);
    values.emplace_back(record.appId);
    const auto updated = change(updateOpened, values, durability);
    if (!updated) {
        return std::unexpected(updated.error());
    }
    if (updated->empty()) {
        return std::unexpected(inFile(Error(errorDomain, recordGone, "the payment's record has gone")));
    }
    return {};
}

Result<void> PaymentRecords::noteWaiting(const PaymentRecord& record, const QString& paymentId,
                                         std::optional<PayingDeadline>& deadline)
{
    // Real time, as SQLite's own wait for the file is: another process holds it, whatever the clock of the queues.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<PayingDeadline> base = deadline;
    const bool wasUnwritable = m_unwritable.has_value();
    for (;;) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (base) {
            deadline = base;
            deadline->wallTime = base->wallTime.addMSecs(waited.count());
            if (deadline->bootTime) {
                deadline->bootTime->sinceBoot += waited;
            }
        }
        auto written = writeOpened(record, paymentId, deadline);
        if (written || !store::Database::isBusy(written.error())) {
            // A file that was only busy is not one that cannot be written.
            if (written && !wasUnwritable) {
                m_unwritable.reset();
            }
            return written;
        }
        if (waited >= longestWaitForTheFile) {
            return std::unexpected(
                told(written.error(), QString("%1, for longer than the %2 s that a payment's note waits for it")
                                          .arg(written.error().localizedDescription())
                                          .arg(longestWaitForTheFile.count())));
        }
    }
}

PaymentClaim::PaymentClaim(std::shared_ptr<PaymentRecords> records, PaymentRecord record,
                           std::unique_ptr<store::KeyLock> lock)
    : m_records(std::move(records))
    , m_record(std::move(record))
    , m_lock(std::move(lock))
{
}

PaymentClaim::~PaymentClaim()
{
    auto hold = m_records->m_underWay.extract(m_record.orderKey);
    if (hold.empty()) {
        return;
    }
    // A payment's own end, once written, is for the next look to read: only a look reports what it found.
    const bool isReported = hold.mapped().isSettling && m_isSettled && !m_isUnpaid;
    hold.mapped().wake(isReported);
}

void PaymentClaim::noteTaken()
{
    const auto found = m_records->m_underWay.find(m_record.orderKey);
    if (found == m_records->m_underWay.end() || found->second.isTaken) {
        return;
    }
    found->second.isTaken = true;
    found->second.wake(true);
}

void PaymentClaim::handOn()
{
    const auto found = m_records->m_underWay.find(m_record.orderKey);
    if (found == m_records->m_underWay.end() || !found->second.isSettling) {
        return;
    }
    found->second.isSettling = false;
    found->second.wake(false);
}

Result<void> PaymentClaim::noteOpened(const QString& paymentId, const std::optional<QDateTime>& payingDeadline)
{
    // A note written in the background is joined first.
    m_records->joinOpening();
    if (m_isSettled) {
        return std::unexpected(Error(errorDomain, recordSettled, "the payment's record has already been settled"));
    }
    if (!m_records->m_database) {
        return std::unexpected(m_records->m_unwritable.value_or(m_records->inFile(
            Error(errorDomain, fileClosedUnderClaim, "the file was closed under the payment's claim"))));
    }
    const std::optional<PayingDeadline> deadline =
        payingDeadline ? std::optional(payingDeadlineAt(*payingDeadline, *Clock::current().get())) : std::nullopt;
    if (auto written = m_records->writeOpened(m_record, paymentId, deadline); !written) {
        return written;
    }
    m_record.paymentId = paymentId;
    m_record.payingDeadline = deadline;
    return {};
}

void PaymentClaim::noteWhenTheFileAllows(const QString& paymentId, std::optional<Seconds> window,
                                         std::optional<std::chrono::milliseconds> requestSinceBoot, Noted noted)
{
    if (m_isSettled) {
        noted(std::unexpected(Error(errorDomain, recordSettled, "the payment's record has already been settled")));
        return;
    }
    // The record outlives the process, and so keeps wall time. The clock is read here, on the main thread; the wait
    // for the file moves the deadline on.
    auto deadline = std::make_shared<std::optional<PayingDeadline>>();
    if (window) {
        const auto clock = Clock::current().get();
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(*window);
        *deadline = payingDeadlineAt(clock->now().addMSecs(milliseconds.count()), *clock);
        (*deadline)->requestSinceBoot = requestSinceBoot;
    }
    // After the notes ahead of it, so that it changes the record as they leave it.
    m_records->afterWhatRuns([claim = weak_from_this(), paymentId, deadline, noted = std::move(noted)]() mutable {
        const auto held = claim.lock();
        if (!held) {
            noted(std::unexpected(Error(errorDomain, claimLetGo,
                                        "the purchase let go of the payment's claim before the note was written")));
            return;
        }
        const auto outcome = std::make_shared<Result<void>>();
        held->m_records->writeInTheBackground(
            [records = held->m_records.get(), record = held->m_record, paymentId, deadline, outcome] {
                *outcome = records->noteWaiting(record, paymentId, *deadline);
            },
            [claim, paymentId, deadline, outcome, noted = std::move(noted)] {
                if (const auto held = claim.lock(); held && *outcome) {
                    held->m_record.paymentId = paymentId;
                    held->m_record.payingDeadline = *deadline;
                }
                noted(*outcome);
            });
    });
}

void PaymentClaim::noteAside(const QString& paymentId, std::optional<Seconds> window,
                             std::optional<std::chrono::milliseconds> requestSinceBoot)
{
    if (m_isSettled) {
        return;
    }
    // This process judges the payment by the note at once; the file takes it after whatever is written ahead of it, and
    // one that it cannot take only makes a later look ask the acquirer about a payment that had ended.
    if (m_record.paymentId == paymentId) {
        const auto clock = Clock::current().get();
        m_record.payingDeadline =
            window ? std::optional(payingDeadlineAt(
                clock->now().addMSecs(std::chrono::ceil<std::chrono::milliseconds>(*window).count()), *clock))
                   : std::nullopt;
        if (m_record.payingDeadline) {
            m_record.payingDeadline->requestSinceBoot = requestSinceBoot;
        }
    }
    noteWhenTheFileAllows(paymentId, window, requestSinceBoot, [](const Result<void>&) {});
}

void PaymentClaim::notePaymentOpened(const QString& paymentId, Noted noted)
{
    noteWhenTheFileAllows(paymentId, std::nullopt, std::nullopt, std::move(noted));
}

// The request goes once the note is written, after this moment, which the record keeps on the machine's clock for a
// later start to tell a challenge's time left from.
void PaymentClaim::notePayingRequest(const QString& paymentId, Seconds window, Noted noted)
{
    const auto clock = Clock::current().get();
    m_payingRequestSince = clock->uptime();
    m_payingRequestSinceBoot = clock->bootTime().sinceBoot;
    m_challengeEarliestEnd.reset();
    noteWhenTheFileAllows(paymentId, window, m_payingRequestSinceBoot, std::move(noted));
}

// As a paying request's window, the challenge's life is kept as the record's deadline, on the wall clock, from now:
// the acquirer opened it before its answer was read. What the customer is told counts from the request's going.
void PaymentClaim::noteChallengeBegan(const QString& paymentId, Seconds life)
{
    m_challengeEarliestEnd = m_payingRequestSince ? std::optional<Seconds>(*m_payingRequestSince + life) : std::nullopt;
    // The challenge's deadline keeps the moment of the request whose answer opened it, if this claim sent one.
    noteAside(paymentId, life, m_payingRequestSinceBoot);
}

void PaymentClaim::notePayingAnswerRead(const QString& paymentId)
{
    m_challengeEarliestEnd.reset();
    noteAside(paymentId, std::nullopt, std::nullopt);
}

std::optional<Seconds> PaymentClaim::timeLeftToTell(const Clock& clock) const
{
    const std::optional<Seconds> left = m_record.arrivalTimeLeft(clock);
    if (!left || !m_challengeEarliestEnd) {
        return left;
    }
    return std::min(*left, std::max(*m_challengeEarliestEnd - clock.uptime(), Seconds::zero()));
}

std::optional<Error> PaymentClaim::renewalRefusal(const PaymentRecord& fresh) const
{
    if (!m_isUnpaid || fresh.orderKey != m_record.orderKey) {
        return Error(errorDomain, earlierPaymentUnsettled, "the order's earlier payment has not been settled unpaid");
    }
    return std::nullopt;
}

void PaymentClaim::renewed(const PaymentRecord& fresh)
{
    m_record = fresh;
    m_isSettled = false;
    m_isUnpaid = false;
    m_payingRequestSince.reset();
    m_payingRequestSinceBoot.reset();
    m_challengeEarliestEnd.reset();
    if (const auto found = m_records->m_underWay.find(m_record.orderKey); found != m_records->m_underWay.end()) {
        found->second.isSettling = false;
        found->second.isWritingItsEnd = false;
    }
}

void PaymentClaim::renewWhenTheFileAllows(const PaymentRecord& fresh, Renewed renewed)
{
    if (const auto refusal = renewalRefusal(fresh)) {
        DispatchQueue::main().async(
            [renewed = std::move(renewed), refusal = *refusal] { renewed(std::unexpected(refusal)); });
        return;
    }
    // The lock, if the claim has one, stays the claim's meanwhile; one that it lacks is taken there.
    const auto written = std::make_shared<Result<PaymentRecords::ClaimWritten>>();
    const bool hasLock = m_lock || m_records->m_path == inMemory;
    m_records->writeInTheBackground(
        [records = m_records.get(), fresh, hasLock, pastItsTime = markPastItsTimeValues(*Clock::current().get()),
         written] { *written = records->writeClaim(fresh, hasLock, pastItsTime); },
        [self = shared_from_this(), fresh, written, renewed = std::move(renewed)] {
            if (!*written) {
                renewed(std::unexpected((*written).error()));
                return;
            }
            if ((*written)->lock) {
                self->m_lock = std::move((*written)->lock);
            }
            if (!self->m_lock && self->m_records->m_path != inMemory) {
                renewed(std::unexpected(self->m_records->inFile(
                    Error(errorDomain, orderHeldElsewhere, "another purchase holds the order"))));
                return;
            }
            if (!(*written)->isWritten) {
                renewed(std::unexpected(self->m_records->inFile(
                    Error(errorDomain, recordOfAnotherPayment, "the order's record is another payment's"))));
                return;
            }
            self->renewed(fresh);
            renewed({});
        });
}

Result<void> PaymentClaim::renew(const PaymentRecord& fresh)
{
    if (const auto refusal = renewalRefusal(fresh)) {
        return std::unexpected(*refusal);
    }
    if (auto ready = m_records->writable(); !ready) {
        return std::unexpected(ready.error());
    }
    if (!m_lock && m_records->m_path != inMemory) {
        auto locked = m_records->lockOrder(m_record.orderKey);
        if (!locked) {
            const Error& error = locked.error();
            return std::unexpected(told(error, error.localizedDescription()));
        }
        if (!*locked) {
            return std::unexpected(
                m_records->inFile(Error(errorDomain, orderHeldElsewhere, "another purchase holds the order")));
        }
        m_lock = std::move(*locked);
    }
    const auto inserted = m_records->insertClaimed(fresh, markPastItsTimeValues(*Clock::current().get()));
    if (!inserted) {
        return std::unexpected(inserted.error());
    }
    if (!*inserted) {
        return std::unexpected(
            m_records->inFile(Error(errorDomain, recordOfAnotherPayment, "the order's record is another payment's")));
    }
    renewed(fresh);
    return {};
}

void PaymentClaim::settleUnpaid(Settled settled)
{
    if (std::exchange(m_isSettled, true)) {
        if (settled) {
            settled();
        }
        return;
    }
    m_isUnpaid = true;
    m_records->settleRecord(shared_from_this(), false, std::move(settled));
}

void PaymentClaim::settle(Settled settled)
{
    if (std::exchange(m_isSettled, true)) {
        if (settled) {
            settled();
        }
        return;
    }
    m_records->settleRecord(shared_from_this(), true, std::move(settled));
}

} // namespace parvelo
