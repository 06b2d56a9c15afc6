/*
 * Turns payment records into rows of the SQLite table and back, for the newest version of the
 * table and the older ones. Reading goes by `selectAll` or `selectByKey`, whose columns
 * `recordFrom` takes by position. Writing goes by `insertValues`, whose 13 values fill
 * `insertRecord`, or the first 13 places of `claimRecord`, which then takes the five of
 * `markPastItsTimeValues`. `selectOlderTable` recasts an older table's rows into the 15 columns of
 * `createTable`. These orders differ from one another, so a new column has to be given its place
 * in each.
 */
#include "ParveloSDK/Records/RecordsTable.h"

#include "ParveloSDK/Records/RecordsError.h"

#include <array>

namespace parvelo::records_table {

namespace {

using records_error::unreadableRecord;
constexpr const char* errorDomain = records_error::domain;

/// Every version's columns in the order of `recordFrom`, with what an older one lacked as NULL.
QString columns(int version)
{
    const QString common = "orderKey, customer, appId, paymentId, terminalKey, publicKey, ";
    // Each case must give seven columns after the six common ones, 13 in all, or the positions
    // read by `recordFrom` and `deadlineFrom` shift. A version above 5 gets the newest list.
    switch (version) {
    case 0: return common + "sourceKind, NULL, NULL, NULL, NULL, NULL, NULL";
    case 1: return common + "sourceKind, payingDeadline, NULL, NULL, NULL, NULL, NULL";
    case 2: return common + "sourceKind, payingDeadline, NULL, NULL, settledAt, NULL, NULL";
    case 3:
    case 4: return common + "paymentKind, payingDeadline, payingBootId, payingBootDeadline, settledAt, NULL, NULL";
    case 5: return common + "paymentKind, payingDeadline, payingBootId, payingBootDeadline, settledAt, maskedPan, NULL";
    default:
        return common
               + "paymentKind, payingDeadline, payingBootId, payingBootDeadline, settledAt, maskedPan, "
                 "payingRequestSinceBoot";
    }
}

/// The second release kept a kind as its place among the alternatives of the payment source, which were these.
constexpr std::array olderKinds{PaymentKind::cardNumber, PaymentKind::savedCard, PaymentKind::parentPayment,
                                PaymentKind::applePay, PaymentKind::yandexPay};

// Gives a value only when the cell holds exactly that type. NULL and a value of another type both
// come out as absent, with no error.
template <class Value>
std::optional<Value> columnValue(const store::SqlRow& row, std::size_t column)
{
    const auto* value = std::get_if<Value>(&row.at(column));
    return value ? std::optional(*value) : std::nullopt;
}

// Text is a kind's code, as versions from 3 on keep it; an integer is a place in `olderKinds`, so
// 1 gives `savedCard`, while 5, -1 and NULL give nothing.
std::optional<PaymentKind> kindFrom(const store::SqlValue& value)
{
    if (const auto* code = std::get_if<QString>(&value)) {
        return paymentKindNamed(*code);
    }
    const auto* place = std::get_if<qint64>(&value);
    // The range is checked while the number is still signed, before the cast below could turn a
    // negative one into a huge index.
    if (!place || *place < 0 || *place >= std::ssize(olderKinds)) {
        return std::nullopt;
    }
    return olderKinds.at(static_cast<std::size_t>(*place));
}

std::optional<QDateTime> momentFrom(const store::SqlRow& row, std::size_t column)
{
    const auto milliseconds = columnValue<qint64>(row, column);
    return milliseconds ? std::optional(QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC)) : std::nullopt;
}

// Without a wall time there is no deadline at all, whatever the other columns hold. The boot time
// needs both its id and its milliseconds, and the request's time is read only beside a whole boot
// time.
std::optional<PayingDeadline> deadlineFrom(const store::SqlRow& row)
{
    const auto wallTime = columnValue<qint64>(row, 7);
    if (!wallTime) {
        return std::nullopt;
    }
    PayingDeadline deadline{.wallTime = QDateTime::fromMSecsSinceEpoch(*wallTime, Qt::UTC)};
    const auto bootId = columnValue<QString>(row, 8);
    const auto sinceBoot = columnValue<qint64>(row, 9);
    if (bootId && sinceBoot) {
        // Latin-1 maps each byte to one character and back, so the id returns as the bytes that
        // `deadlineValues` wrote.
        deadline.bootTime = BootTime{.bootId = bootId->toLatin1(), .sinceBoot = std::chrono::milliseconds(*sinceBoot)};
        const auto requestSinceBoot = columnValue<qint64>(row, 12);
        if (requestSinceBoot) {
            deadline.requestSinceBoot = std::chrono::milliseconds(*requestSinceBoot);
        }
    }
    return deadline;
}

store::SqlValue sqlValue(const std::optional<QString>& text)
{
    return text ? store::SqlValue(*text) : store::SqlValue();
}

} // namespace

const char createTable[] =
    "CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, appId TEXT NOT NULL, paymentId TEXT, "
    "terminalKey TEXT NOT NULL, publicKey TEXT NOT NULL, paymentKind TEXT NOT NULL, payingDeadline INTEGER, "
    "payingBootId TEXT, payingBootDeadline INTEGER, settledAt INTEGER, settledBootId TEXT, settledSinceBoot INTEGER, "
    "maskedPan TEXT, payingRequestSinceBoot INTEGER)";

// Asks for the key alone, which SQLite can answer from the primary key's index without the table's
// own pages.
const char selectKeys[] = "SELECT orderKey FROM payments";

const char insertRecord[] =
    "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, payingDeadline, "
    "payingBootId, payingBootDeadline, payingRequestSinceBoot, settledAt, maskedPan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?)";

// The wall clock must say that the lifetime is over, and the boot clock must bear it out: in the
// same boot by the time since the mark, in another by the device having been up for a whole
// lifetime. A wall clock set forward is thus not enough. `IS NOT` holds for a NULL boot id too, so
// a mark without one goes the second way. A NULL `settledAt` never matches.
const char markPastItsTime[] =
    "settledAt <= ? AND ((settledBootId = ? AND settledSinceBoot <= ?) OR (settledBootId IS NOT ? AND ?))";

/// A record without an id that no holder runs tells of nothing sent: one whose payment ended while the file could not
/// take its removal. The new payment takes its place, and so does a settled mark past its time, but never one that
/// was opened otherwise.
const QString claimRecord =
    QString(
        "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, payingDeadline, "
        "payingBootId, payingBootDeadline, payingRequestSinceBoot, settledAt, maskedPan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?) ON CONFLICT (orderKey) DO "
        "UPDATE SET customer = excluded.customer, appId = excluded.appId, paymentId = excluded.paymentId, terminalKey = "
        "excluded.terminalKey, publicKey = excluded.publicKey, paymentKind = excluded.paymentKind, payingDeadline = "
        "excluded.payingDeadline, payingBootId = excluded.payingBootId, payingBootDeadline = excluded.payingBootDeadline, "
        "payingRequestSinceBoot = excluded.payingRequestSinceBoot, settledAt = excluded.settledAt, settledBootId = NULL, "
        "settledSinceBoot = NULL, maskedPan = excluded.maskedPan WHERE payments.paymentId IS NULL OR (%1) RETURNING "
        "orderKey")
        .arg(QString(markPastItsTime).replace("settled", "payments.settled"));

// Fills what a version lacked with NULL, in the column order of `createTable`. Versions 3 to 5 are
// answered one by one; the rest are read as having `sourceKind`, so only 0, 1 and 2 may get that
// far.
QString selectOlderTable(int version)
{
    if (version == 5) {
        return "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, payingDeadline, "
               "payingBootId, payingBootDeadline, settledAt, settledBootId, settledSinceBoot, maskedPan, NULL FROM "
               "payments";
    }
    if (version == 4) {
        return "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, payingDeadline, "
               "payingBootId, payingBootDeadline, settledAt, settledBootId, settledSinceBoot, NULL, NULL FROM payments";
    }
    if (version == 3) {
        return "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, payingDeadline, "
               "payingBootId, payingBootDeadline, settledAt, NULL, NULL, NULL, NULL FROM payments";
    }
    // Puts the old places into codes, in the order of `olderKinds`. An unknown place such as 7 is
    // carried over as the text '7', since a NULL would be refused by the NOT NULL of
    // `paymentKind`.
    const QString kind = "CASE sourceKind WHEN 0 THEN 'cardNumber' WHEN 1 THEN 'savedCard' WHEN 2 THEN "
                         "'parentPayment' WHEN 3 THEN 'applePay' WHEN 4 THEN 'yandexPay' ELSE "
                         "CAST(sourceKind AS TEXT) END";
    const QString deadline = version == 0 ? "NULL" : "payingDeadline";
    const QString settledAt = version < 2 ? "NULL" : "settledAt";
    return QString("SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, %1, %2, NULL, NULL, %3, NULL, "
                   "NULL, NULL, NULL FROM payments")
        .arg(kind, deadline, settledAt);
}

std::vector<store::SqlValue> markPastItsTimeValues(const Clock& clock)
{
    const qint64 lifetime = std::chrono::milliseconds(settledMarkLifetime).count();
    const BootTime boot = clock.bootTime();
    const QString bootId = QString::fromLatin1(boot.bootId);
    // The order is that of the placeholders in `markPastItsTime`, hence the id twice. Were the
    // lifetime 1000 ms, a wall time of 5000 and 3000 since boot would give 4000, the id, 2000, the
    // id and 1; at 400 since boot the third would be -600 and the last 0.
    return {
        clock.now().toMSecsSinceEpoch() - lifetime,         bootId, qint64(boot.sinceBoot.count()) - lifetime, bootId,
        qint64(boot.sinceBoot.count() >= lifetime ? 1 : 0),
    };
}

QString selectByKey(int version)
{
    return "SELECT " + columns(version) + " FROM payments WHERE orderKey = ?";
}

// `order` is pasted in as SQL, not bound as a value: `rowid` walks the table from its start,
// `rowid DESC` from its end. NOT INDEXED keeps the walk on the table itself.
QString selectAll(int version, const QString& order)
{
    return "SELECT " + columns(version) + " FROM payments NOT INDEXED ORDER BY " + order;
}

// Gives four values even for no deadline, so that those after them in `insertValues` keep their
// places. The request's time is written only with a boot time, as `deadlineFrom` reads it.
std::vector<store::SqlValue> deadlineValues(const std::optional<PayingDeadline>& deadline)
{
    if (!deadline) {
        return {store::SqlValue(), store::SqlValue(), store::SqlValue(), store::SqlValue()};
    }
    const auto& boot = deadline->bootTime;
    const auto& request = deadline->requestSinceBoot;
    return {
        deadline->wallTime.toMSecsSinceEpoch(),
        boot ? store::SqlValue(QString::fromLatin1(boot->bootId)) : store::SqlValue(),
        boot ? store::SqlValue(qint64(boot->sinceBoot.count())) : store::SqlValue(),
        boot && request ? store::SqlValue(qint64(request->count())) : store::SqlValue(),
    };
}

// The request's time stands before `settledAt` here, though it is read last. The settled mark's
// boot columns are not among the values, so a record inserted as settled has them NULL.
std::vector<store::SqlValue> insertValues(const PaymentRecord& record)
{
    std::vector<store::SqlValue> values{
        record.orderKey,
        record.customer,
        record.appId,
        sqlValue(record.paymentId),
        record.terminalKey,
        record.publicKey,
        paymentKindCode(record.kind),
    };
    for (store::SqlValue& each : deadlineValues(record.payingDeadline)) {
        values.push_back(std::move(each));
    }
    values.push_back(timeValue(record.settledAt));
    values.push_back(sqlValue(record.maskedPan));
    return values;
}

store::SqlValue timeValue(const std::optional<QDateTime>& time)
{
    return time ? store::SqlValue(time->toMSecsSinceEpoch()) : store::SqlValue();
}

// The key, customer, app, terminal, public key and kind must all be there in their own types, or
// the row is refused whole. The other columns may be absent, and one of a wrong type reads as
// absent.
Result<PaymentRecord> recordFrom(const store::SqlRow& row)
{
    const auto orderKey = columnValue<QString>(row, 0);
    const auto customer = columnValue<QByteArray>(row, 1);
    const auto appId = columnValue<QString>(row, 2);
    const auto terminalKey = columnValue<QString>(row, 4);
    const auto publicKey = columnValue<QString>(row, 5);
    const auto kind = kindFrom(row.at(6));
    if (!orderKey || !customer || !appId || !terminalKey || !publicKey || !kind) {
        return std::unexpected(Error(errorDomain, unreadableRecord, "a record of the file cannot be read"));
    }
    return PaymentRecord{
        .orderKey = *orderKey,
        .customer = *customer,
        .appId = *appId,
        .paymentId = columnValue<QString>(row, 3),
        .payingDeadline = deadlineFrom(row),
        .terminalKey = *terminalKey,
        .publicKey = *publicKey,
        .kind = *kind,
        .settledAt = momentFrom(row, 10),
        .maskedPan = columnValue<QString>(row, 11),
    };
}

} // namespace parvelo::records_table
