#pragma once

#include "ParveloSDK/Services/Orders/Payment/PaymentRecord.h"
#include "platform/store/Database.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo {

class PaymentClaim;

/// The records of the payments that the SDK has started for this host application, in a file of their own. A process
/// has one object for each file, which all its purchases share, and which also knows the payments that one of them
/// still runs. Main thread only.
class PaymentRecords : public std::enable_shared_from_this<PaymentRecords> {
public:
    /// The host application's records. Where its folder cannot hold them, they last as long as the process.
    [[nodiscard]] static std::shared_ptr<PaymentRecords> standard();

    /// Records in a file of that path, or in memory for ":memory:".
    [[nodiscard]] static std::shared_ptr<PaymentRecords> open(const QString& path);

    /// None when there is none, or the file cannot be read.
    [[nodiscard]] std::optional<PaymentRecord> find(const QString& orderKey) const;

    /// True while a purchase of this process runs the order's payment, or has yet to hear how it ended.
    [[nodiscard]] bool isUnderWay(const QString& orderKey) const;

    /// Records a payment that is about to start. None, and nothing changes, if the order has a record already or the
    /// record cannot be written: the payment must not start then.
    [[nodiscard]] std::shared_ptr<PaymentClaim> claim(const PaymentRecord& record);

    /// Takes over a record that no purchase of this process runs, to settle it; none if one does.
    [[nodiscard]] std::shared_ptr<PaymentClaim> takeOver(const PaymentRecord& record);

    /// Called once a settling has ended, or has found that the payment took money: true then, and the backend is told
    /// of it or has been told.
    using SettlingEnd = std::function<void(bool isTaken)>;

    /// While a purchase of this process settles the order's record, as `takeOver` let it, calls `then` on a later turn
    /// of the main queue once that has ended or found the money taken, and is true. False, and nothing is called, when
    /// no purchase does or a payment runs the order.
    bool afterSettling(const QString& orderKey, SettlingEnd then);

    /// Removes the record if it is still this one and no purchase of this process runs it.
    void remove(const PaymentRecord& record);

private:
    friend class PaymentClaim;

    explicit PaymentRecords(std::unique_ptr<store::Database> database);

    [[nodiscard]] bool write(const PaymentRecord& record, const QString& sql);
    void erase(const PaymentRecord& record);

    /// What a purchase of this process does with an order's record.
    struct Hold {
        /// Settles it, rather than running its payment.
        bool isSettling = false;
        /// The settling has found that the payment took money, and reports it.
        bool isTaken = false;
        /// Who waits for the settling to end.
        std::vector<SettlingEnd> waiters;
    };

    [[nodiscard]] std::shared_ptr<PaymentClaim> hold(const PaymentRecord& record, bool isSettling);

    const std::unique_ptr<store::Database> m_database;
    std::map<QString, Hold> m_underWay;
};

/// A payment that a purchase of this process runs. While it lives, no other purchase of the process pays the order;
/// its record stays when it goes, unless it was settled.
class PaymentClaim {
public:
    PaymentClaim(std::shared_ptr<PaymentRecords> records, PaymentRecord record);
    ~PaymentClaim();
    PaymentClaim(const PaymentClaim&) = delete;
    PaymentClaim& operator=(const PaymentClaim&) = delete;

    [[nodiscard]] const PaymentRecord& record() const { return m_record; }

    /// Notes the acquirer's id of the payment, in place of an earlier one of the same purchase.
    void noteOpened(const QString& paymentId);

    /// The settling has found that the payment took money and is about to report it: whoever waits for the settling
    /// hears so now, rather than once the report has ended.
    void noteTaken();

    /// The payment's end has been reported to the backend, or it is known to have taken no money: the record goes.
    void settle();
    /// As `settle`, for a payment known to have taken no money.
    void settleUnpaid();

private:
    const std::shared_ptr<PaymentRecords> m_records;
    PaymentRecord m_record;
    bool m_isSettled = false;
    bool m_isUnpaid = false;
};

} // namespace parvelo
