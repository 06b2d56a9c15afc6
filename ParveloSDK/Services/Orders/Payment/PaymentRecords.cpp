#include "ParveloSDK/Services/Orders/Payment/PaymentRecords.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/store/Directories.h"
#include "platform/store/Files.h"

#include <QDir>
#include <map>
#include <utility>

namespace parvelo {

namespace {

constexpr char fileName[] = "payment-records.sqlite";
constexpr char inMemory[] = ":memory:";

constexpr char createTable[] = "CREATE TABLE IF NOT EXISTS payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT "
                               "NULL, appId TEXT NOT NULL, paymentId TEXT, terminalKey TEXT NOT NULL, publicKey TEXT "
                               "NOT NULL, sourceKind INTEGER NOT NULL)";
constexpr char insertRecord[] = "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, "
                                "sourceKind) VALUES (?, ?, ?, ?, ?, ?, ?)";
constexpr char selectRecord[] = "SELECT orderKey, customer, appId, paymentId, terminalKey, publicKey, sourceKind FROM "
                                "payments WHERE orderKey = ?";
constexpr char updatePaymentId[] = "UPDATE payments SET paymentId = ? WHERE orderKey = ?";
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
        .terminalKey = *terminalKey,
        .publicKey = *publicKey,
        .sourceKind = static_cast<int>(*sourceKind),
    };
}

std::unique_ptr<store::Database> openDatabase(const QString& path)
{
    auto database = store::Database::open(path);
    if (database && (*database)->execute(createTable)) {
        return std::move(*database);
    }
    auto memory = store::Database::open(inMemory);
    if (!memory || !(*memory)->execute(createTable)) {
        return nullptr;
    }
    return std::move(*memory);
}

} // namespace

std::shared_ptr<PaymentRecords> PaymentRecords::standard()
{
    // One object for each host application id that the process has run as, so that its purchases see one another.
    static std::map<QString, std::shared_ptr<PaymentRecords>> byPath;
    const QString folder = store::applicationSupportDirectory();
    const QString path = store::createDirectory(folder) ? QDir(folder).filePath(fileName) : QString(inMemory);
    auto& records = byPath[path];
    if (!records) {
        records = open(path);
    }
    return records;
}

std::shared_ptr<PaymentRecords> PaymentRecords::open(const QString& path)
{
    return std::shared_ptr<PaymentRecords>(new PaymentRecords(openDatabase(path)));
}

PaymentRecords::PaymentRecords(std::unique_ptr<store::Database> database)
    : m_database(std::move(database))
{
}

std::optional<PaymentRecord> PaymentRecords::find(const QString& orderKey) const
{
    if (!m_database) {
        return std::nullopt;
    }
    const auto rows = m_database->query(selectRecord, {orderKey});
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    return recordFrom(rows->front());
}

bool PaymentRecords::isUnderWay(const QString& orderKey) const
{
    return m_underWay.contains(orderKey);
}

std::shared_ptr<PaymentClaim> PaymentRecords::claim(const PaymentRecord& record)
{
    if (isUnderWay(record.orderKey) || !write(record, insertRecord)) {
        return nullptr;
    }
    return hold(record, false);
}

std::shared_ptr<PaymentClaim> PaymentRecords::takeOver(const PaymentRecord& record)
{
    if (isUnderWay(record.orderKey)) {
        return nullptr;
    }
    return hold(record, true);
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

std::shared_ptr<PaymentClaim> PaymentRecords::hold(const PaymentRecord& record, bool isSettling)
{
    m_underWay.emplace(record.orderKey, Hold{.isSettling = isSettling});
    return std::make_shared<PaymentClaim>(shared_from_this(), record);
}

void PaymentRecords::remove(const PaymentRecord& record)
{
    if (!isUnderWay(record.orderKey)) {
        erase(record);
    }
}

bool PaymentRecords::write(const PaymentRecord& record, const QString& sql)
{
    if (!m_database) {
        return false;
    }
    const std::vector<store::SqlValue> values{
        record.orderKey,  record.customer,           record.appId, sqlValue(record.paymentId), record.terminalKey,
        record.publicKey, qint64(record.sourceKind),
    };
    return m_database->execute(sql, values).has_value();
}

void PaymentRecords::erase(const PaymentRecord& record)
{
    if (m_database) {
        static_cast<void>(m_database->execute(deleteRecord, {record.orderKey, sqlValue(record.paymentId)}));
    }
}

PaymentClaim::PaymentClaim(std::shared_ptr<PaymentRecords> records, PaymentRecord record)
    : m_records(std::move(records))
    , m_record(std::move(record))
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

void PaymentClaim::noteOpened(const QString& paymentId)
{
    if (m_isSettled || !m_records->m_database) {
        return;
    }
    if (m_records->m_database->execute(updatePaymentId, {paymentId, m_record.orderKey})) {
        m_record.paymentId = paymentId;
    }
}

void PaymentClaim::settleUnpaid()
{
    m_isUnpaid = !m_isSettled;
    settle();
}

void PaymentClaim::settle()
{
    if (!std::exchange(m_isSettled, true)) {
        m_records->erase(m_record);
    }
}

} // namespace parvelo
