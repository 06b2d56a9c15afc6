#include "ParveloSDK/Storage/Records/PaymentRecords.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Clock.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <map>
#include <utility>

namespace parvelo {

namespace {

constexpr char fileName[] = "payment-records.sqlite";
constexpr char inMemory[] = ":memory:";
/// Beside the records: the locks by which processes claim their orders.
constexpr char lockFileSuffix[] = "-claims";
/// What the files of a file that cannot be read are renamed to, with the time after it.
constexpr char asideSuffix[] = ".unreadable-";
constexpr char errorDomain[] = "PaymentRecords";
constexpr int notARecordsFile = 1;
constexpr int laterVersion = 2;
constexpr int recordGone = 3;

constexpr char createTable[] = "CREATE TABLE IF NOT EXISTS payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT "
                               "NULL, appId TEXT NOT NULL, paymentId TEXT, terminalKey TEXT NOT NULL, publicKey TEXT "
                               "NOT NULL, sourceKind INTEGER NOT NULL, payingDeadline INTEGER, settledAt INTEGER)";
/// The first version's table, which had no version number, lacks the last two columns; the second lacks the last.
constexpr char addPayingDeadline[] = "ALTER TABLE payments ADD COLUMN payingDeadline INTEGER";
constexpr char addSettledAt[] = "ALTER TABLE payments ADD COLUMN settledAt INTEGER";
constexpr char selectTables[] = "SELECT name FROM sqlite_master WHERE type = 'table'";
constexpr char selectVersion[] = "PRAGMA user_version";
/// A record without an id that no holder runs tells of nothing sent: one whose payment ended while the file could not
/// take its removal. The new payment takes its place, and so does a settled mark past its time, but never one that
/// was opened otherwise.
constexpr char insertRecord[] =
    "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, sourceKind, payingDeadline, "
    "settledAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL) ON CONFLICT (orderKey) DO UPDATE SET customer = "
    "excluded.customer, appId = excluded.appId, paymentId = excluded.paymentId, terminalKey = excluded.terminalKey, "
    "publicKey = excluded.publicKey, sourceKind = excluded.sourceKind, payingDeadline = excluded.payingDeadline, "
    "settledAt = NULL WHERE payments.paymentId IS NULL OR payments.settledAt <= ? RETURNING orderKey";
/// The columns of a record as each version of the file has them.
constexpr char selectRecord[] = "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, sourceKind, "
                                "payingDeadline, settledAt FROM payments WHERE orderKey = ?";
constexpr char selectSecondVersionRecord[] = "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, "
                                             "sourceKind, payingDeadline, NULL FROM payments WHERE orderKey = ?";
constexpr char selectFirstVersionRecord[] = "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, "
                                            "sourceKind, NULL, NULL FROM payments WHERE orderKey = ?";
constexpr char updateOpened[] =
    "UPDATE payments SET paymentId = ?, payingDeadline = ? WHERE orderKey = ? RETURNING orderKey";
/// A mark keeps the moment at which its payment was first settled.
constexpr char updateSettled[] = "UPDATE payments SET settledAt = COALESCE(settledAt, ?), payingDeadline = NULL WHERE "
                                 "orderKey = ? AND paymentId IS ?";
constexpr char deleteRecord[] = "DELETE FROM payments WHERE orderKey = ? AND paymentId IS ?";
constexpr char deleteOldMarks[] = "DELETE FROM payments WHERE settledAt <= ?";

store::SqlValue sqlValue(const std::optional<QString>& text)
{
    return text ? store::SqlValue(*text) : store::SqlValue();
}

store::SqlValue sqlValue(const std::optional<QDateTime>& time)
{
    return time ? store::SqlValue(time->toMSecsSinceEpoch()) : store::SqlValue();
}

template <class Value>
std::optional<Value> columnValue(const store::SqlRow& row, std::size_t column)
{
    const auto* value = std::get_if<Value>(&row.at(column));
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<QDateTime> timeValue(const store::SqlRow& row, std::size_t column)
{
    const auto milliseconds = columnValue<qint64>(row, column);
    return milliseconds ? std::optional(QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC)) : std::nullopt;
}

std::optional<PaymentRecord> recordFrom(const store::SqlRow& row)
{
    const auto orderKey = columnValue<QString>(row, 0);
    const auto customer = columnValue<QByteArray>(row, 1);
    const auto appId = columnValue<QString>(row, 2);
    const auto terminalKey = columnValue<QString>(row, 4);
    const auto publicKey = columnValue<QString>(row, 5);
    const auto sourceKind = columnValue<qint64>(row, 6);
    if (!orderKey || !customer || !appId || !terminalKey || !publicKey || !sourceKind) {
        return std::nullopt;
    }
    return PaymentRecord{
        .orderKey = *orderKey,
        .customer = *customer,
        .appId = *appId,
        .paymentId = columnValue<QString>(row, 3),
        .payingDeadline = timeValue(row, 7),
        .terminalKey = *terminalKey,
        .publicKey = *publicKey,
        .sourceKind = static_cast<int>(*sourceKind),
        .settledAt = timeValue(row, 8),
    };
}

/// The moment before which a settled mark no longer holds its order.
store::SqlValue oldestHoldingMark()
{
    return Clock::current()->now().addSecs(-std::chrono::seconds(settledMarkLifetime).count()).toMSecsSinceEpoch();
}

/// A file that SQLite cannot read as a database, or a database of something else.
bool isUnreadable(const Error& error)
{
    return store::Database::isUnreadableFile(error)
           || (error.domain() == errorDomain && error.code() == notARecordsFile);
}

} // namespace

std::shared_ptr<PaymentRecords> PaymentRecords::standard()
{
    // One object for each host application id that the process has run as, so that its purchases see one another.
    static std::map<QString, std::shared_ptr<PaymentRecords>> byPath;
    const QString folder = store::applicationSupportDirectory();
    // A folder that cannot be made leaves a file that cannot be opened, whose error says so.
    static_cast<void>(store::createDirectory(folder));
    const QString path = QDir(folder).filePath(fileName);
    auto& records = byPath[path];
    if (!records) {
        records = open(path);
    }
    return records;
}

std::shared_ptr<PaymentRecords> PaymentRecords::open(const QString& path)
{
    return std::shared_ptr<PaymentRecords>(new PaymentRecords(path));
}

PaymentRecords::PaymentRecords(QString path)
    : m_path(std::move(path))
{
    openFile();
}

void PaymentRecords::reopenIfGone()
{
    if (!m_database || !m_database->isFileInPlace()) {
        openFile();
    }
}

void PaymentRecords::openFile()
{
    m_database.reset();
    m_unwritable.reset();
    m_version = 0;
    auto opened = store::Database::open(m_path, busyTimeout);
    Result<void> upgraded;
    if (opened) {
        m_database = std::move(*opened);
        upgraded = upgrade();
    }
    const Error cause = opened ? (upgraded ? Error(errorDomain, 0) : upgraded.error()) : inFile(opened.error());
    if (isUnreadable(cause) && m_path != inMemory) {
        m_database.reset();
        const QString aside = m_path + asideSuffix + QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmsszzz");
        for (const QString suffix : {"", "-wal", "-shm"}) {
            QFile::rename(m_path + suffix, aside + suffix);
        }
        qCWarning(developerLog).noquote()
            << "ParveloSDK: the payment records file" << m_path << "holds no records that can be read ("
            << cause.localizedDescription() << "), so it is kept as" << aside << "and a new one is made";
        opened = store::Database::open(m_path, busyTimeout);
        if (opened) {
            m_database = std::move(*opened);
            upgraded = upgrade();
        }
    }
    if (!opened) {
        m_unwritable = inFile(opened.error());
    } else if (!upgraded) {
        m_unwritable = upgraded.error();
    }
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
        return std::unexpected(Error(
            errorDomain, laterVersion,
            QString("%1: the file is of format version %2, which a later release writes").arg(m_path).arg(m_version)));
    }
    if (m_version == formatVersion) {
        return {};
    }
    // Another process may bring the file up at the same time: the transaction decides who does.
    const auto upgraded = m_database->transaction([&]() -> Result<void> {
        const auto current = readVersion();
        if (!current || *current == formatVersion) {
            return current ? Result<void>() : std::unexpected(current.error());
        }
        const auto tables = m_database->query(selectTables);
        if (!tables) {
            return std::unexpected(tables.error());
        }
        const bool hasRecords = std::ranges::any_of(
            *tables, [](const store::SqlRow& row) { return columnValue<QString>(row, 0) == QString("payments"); });
        if (!hasRecords && !tables->empty()) {
            return std::unexpected(Error(errorDomain, notARecordsFile, "the file holds tables of something else"));
        }
        if (!hasRecords) {
            if (const auto made = m_database->execute(createTable); !made) {
                return made;
            }
        } else {
            if (*current < 1) {
                if (const auto added = m_database->execute(addPayingDeadline); !added) {
                    return added;
                }
            }
            if (const auto added = m_database->execute(addSettledAt); !added) {
                return added;
            }
        }
        return m_database->execute(QString("PRAGMA user_version = %1").arg(formatVersion));
    });
    if (!upgraded) {
        return std::unexpected(inFile(upgraded.error()));
    }
    m_version = formatVersion;
    return {};
}

Result<void> PaymentRecords::writable()
{
    // A file that could not be written may have been mended since, or have room again.
    if (m_unwritable) {
        openFile();
    }
    reopenIfGone();
    if (m_unwritable) {
        return std::unexpected(*m_unwritable);
    }
    return {};
}

// The reason is what a chain of errors shows of its root, as the console line of an error screen does.
Error PaymentRecords::inFile(const Error& error) const
{
    const QString description = m_path + ": " + error.localizedDescription();
    return Error(ErrorInfo{
        .domain = error.domain(),
        .code = error.code(),
        .localizedDescription = description,
        .reason = description,
    });
}

Result<std::vector<store::SqlRow>> PaymentRecords::change(const QString& sql,
                                                          const std::vector<store::SqlValue>& values)
{
    auto rows = m_database->query(sql, values);
    std::optional<Error> failure;
    if (!rows) {
        failure = inFile(rows.error());
    } else if (!m_database->isFileInPlace()) {
        failure = inFile(Error("FileError", ENOENT, "the file was deleted or replaced while in use"));
    }
    if (!failure) {
        return rows;
    }
    // A connection that a full disk or a lost file has failed may stay so: the next claim opens the file afresh.
    if (!store::Database::isConstraintFailure(*failure)) {
        m_unwritable = failure;
    }
    return std::unexpected(*failure);
}

Result<std::unique_ptr<store::KeyLock>> PaymentRecords::lockOrder(const QString& orderKey) const
{
    return store::KeyLock::tryLock(m_path + lockFileSuffix, orderKey.toUtf8());
}

std::optional<PaymentRecord> PaymentRecords::find(const QString& orderKey)
{
    reopenIfGone();
    if (!m_database) {
        return std::nullopt;
    }
    const char* const select = m_version == 0   ? selectFirstVersionRecord
                               : m_version == 1 ? selectSecondVersionRecord
                                                : selectRecord;
    const auto rows = m_database->query(select, {orderKey});
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    auto record = recordFrom(rows->front());
    if (record && record->settledAt && !record->isSettledMark(Clock::current()->now())) {
        return std::nullopt;
    }
    return record;
}

bool PaymentRecords::isUnderWay(const QString& orderKey) const
{
    return m_underWay.contains(orderKey);
}

Result<std::shared_ptr<PaymentClaim>> PaymentRecords::claim(const PaymentRecord& record)
{
    if (isUnderWay(record.orderKey)) {
        return nullptr;
    }
    if (auto ready = writable(); !ready) {
        return std::unexpected(ready.error());
    }
    std::unique_ptr<store::KeyLock> lock;
    if (m_path != inMemory) {
        auto locked = lockOrder(record.orderKey);
        if (!locked) {
            const Error& error = locked.error();
            return std::unexpected(Error(ErrorInfo{
                .domain = error.domain(),
                .code = error.code(),
                .localizedDescription = error.localizedDescription(),
                .reason = error.localizedDescription(),
            }));
        }
        if (!*locked) {
            return nullptr;
        }
        lock = std::move(*locked);
    }
    const std::vector<store::SqlValue> values{
        record.orderKey,
        record.customer,
        record.appId,
        sqlValue(record.paymentId),
        record.terminalKey,
        record.publicKey,
        qint64(record.sourceKind),
        sqlValue(record.payingDeadline),
        oldestHoldingMark(),
    };
    // The order's lock, or in memory the purchases of this process, let no one else run its record meanwhile.
    const auto inserted = change(insertRecord, values);
    if (!inserted) {
        return std::unexpected(inserted.error());
    }
    if (inserted->empty()) {
        return nullptr;
    }
    // Marks past their time, of any order, have done their work. Only a file that has just taken a record is asked,
    // so that a busy one keeps the claim no longer; a mark that cannot go now goes at a later claim.
    static_cast<void>(m_database->execute(deleteOldMarks, {oldestHoldingMark()}));
    return hold(record, false, std::move(lock));
}

std::shared_ptr<PaymentClaim> PaymentRecords::takeOver(const PaymentRecord& record)
{
    if (isUnderWay(record.orderKey)) {
        return nullptr;
    }
    std::unique_ptr<store::KeyLock> lock;
    if (m_path != inMemory) {
        // Without a lock file, which no process can then pay by, the settling goes on alone.
        auto locked = lockOrder(record.orderKey);
        if (locked && !*locked) {
            return nullptr;
        }
        if (locked) {
            lock = std::move(*locked);
        }
    }
    return hold(record, true, std::move(lock));
}

bool PaymentRecords::afterSettling(const QString& orderKey, SettlingEnd then)
{
    const auto found = m_underWay.find(orderKey);
    if (found == m_underWay.end() || !found->second.isSettling) {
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
    const auto record = find(orderKey);
    if (!record || record->customer != customer || record->settledAt) {
        return;
    }
    if (const auto claim = takeOver(*record)) {
        claim->settle();
    }
}

void PaymentRecords::keepAsMark(const PaymentRecord& record)
{
    if (!record.paymentId) {
        return erase(record);
    }
    if (m_database && !m_unwritable) {
        const QDateTime now = Clock::current()->now();
        static_cast<void>(
            m_database->execute(updateSettled, {now.toMSecsSinceEpoch(), record.orderKey, sqlValue(record.paymentId)}));
    }
}

// A record that stays is asked about again before the order's next payment.
void PaymentRecords::erase(const PaymentRecord& record)
{
    if (m_database && !m_unwritable) {
        static_cast<void>(m_database->execute(deleteRecord, {record.orderKey, sqlValue(record.paymentId)}));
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
    const bool isReported = m_isSettled && !m_isUnpaid;
    for (auto& waiter : hold.mapped().waiters) {
        DispatchQueue::main().async([waiter = std::move(waiter), isReported] { waiter(isReported); });
    }
}

void PaymentClaim::noteTaken()
{
    const auto found = m_records->m_underWay.find(m_record.orderKey);
    if (found == m_records->m_underWay.end() || found->second.isTaken) {
        return;
    }
    found->second.isTaken = true;
    for (auto& waiter : std::exchange(found->second.waiters, {})) {
        DispatchQueue::main().async([waiter = std::move(waiter)] { waiter(true); });
    }
}

Result<void> PaymentClaim::noteOpened(const QString& paymentId, const std::optional<QDateTime>& payingDeadline)
{
    if (m_isSettled) {
        return std::unexpected(Error(errorDomain, recordGone, "the payment's record has already been settled"));
    }
    if (!m_records->m_database) {
        return std::unexpected(m_records->m_unwritable.value_or(Error(errorDomain, recordGone)));
    }
    const auto updated = m_records->change(updateOpened, {paymentId, sqlValue(payingDeadline), m_record.orderKey});
    if (!updated) {
        return std::unexpected(updated.error());
    }
    if (updated->empty()) {
        return std::unexpected(m_records->inFile(Error(errorDomain, recordGone, "the payment's record has gone")));
    }
    m_record.paymentId = paymentId;
    m_record.payingDeadline = payingDeadline;
    return {};
}

void PaymentClaim::settleUnpaid()
{
    if (!std::exchange(m_isSettled, true)) {
        m_isUnpaid = true;
        m_records->erase(m_record);
    }
}

void PaymentClaim::settle()
{
    if (!std::exchange(m_isSettled, true)) {
        m_records->keepAsMark(m_record);
    }
}

} // namespace parvelo
