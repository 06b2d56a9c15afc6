#pragma once

#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Acquiring/IAcquiringFacade.h"
#include "ParveloSDK/Services/Orders/Payment/IPaymentService.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPayment.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

/// Settles, before a new payment is offered for an order, the payment that the order's record tells of: it asks the
/// acquirer what became of it, reports one that took the money to the backend as its own report would have, and lets
/// the record go once that is done or no money was taken. Main thread only.
class UnfinishedPaymentCheck {
public:
    /// `challengeLife` is how long the issuer's result of a challenge may still reach the acquirer after it began.
    UnfinishedPaymentCheck(std::shared_ptr<PaymentRecords> records, std::shared_ptr<IAcquiringFacade> acquiringFacade,
                           std::shared_ptr<IPaymentService> paymentService, Seconds challengeLife);

    /// What a look waits for.
    enum class Wait {
        /// The records file, behind what this process writes to it, while another process holds it or makes it anew:
        /// as long as a write of a payment may wait for it at most.
        forTheRecords,
        /// The acquirer's answer, or another purchase's look at the same payment, which may take as long as the
        /// acquirer's request's time-out.
        forTheAcquirer,
    };
    /// Called on the main queue before the completion where the look waits for what may take long: once as it begins
    /// to wait, and once more if it waits for the records first and then for the acquirer. A look that only reads the
    /// record answers without it.
    using Waiting = std::function<void(Wait)>;

    /// `customer` is who would pay now, as `paymentRecordCustomer` gives it. The completion comes once, on a later turn
    /// of the main queue: the record is read off the main thread, after what is written there, and waits there for a
    /// file that another process holds, as the writes do. While another purchase of this process asks about the same
    /// payment, it
    /// waits for the acquirer's answer to that look-up, which the request's deadline and the record's window bound,
    /// and not for the report that may follow it. The acquirer is asked once, and what its state means with what the
    /// record notes was sent for it is the state table's: the customer's open payment (NEW) comes back as `Open`, with
    /// the look's claim for the payment that finishes it; one in its challenge, while the acquirer holds that, as
    /// `WithTheBank`; one
    /// found in its challenge without a note lost its page with a purchase that no longer runs, and its life is noted
    /// from that look. A record that cannot be read comes back as `Unchecked`; a file that can hold no record has none.
    /// A report, once started, goes to its end even if the purchase that started it has ended.
    void check(const QString& orderKey, const QByteArray& customer, std::function<void(UnfinishedPayment)> completion,
               Waiting waiting = {});
    /// As `check`, for a look whose hold of the order no payment takes, as before the customer chooses how to pay: the
    /// record is read first without the order's lock, which is taken, and the record read again under it, only where
    /// that read finds a record, fails, or a purchase of this process holds the order. An order without a record is
    /// `None` without a claim, and no lock is taken for it: the payment's claim, whose write sees for itself whether a
    /// record has come to stand in the way meanwhile, is what keeps it from being paid twice.
    void checkBeforeOffering(const QString& orderKey, const QByteArray& customer,
                             std::function<void(UnfinishedPayment)> completion, Waiting waiting = {});

    /// What the order's record tells before it is known who would pay, as a purchase opens.
    struct Ahead {
        /// The record of a payment that the acquirer opened, or of one that took the money, which only `check` can
        /// judge.
        std::optional<PaymentRecord> payment;
        /// Another process of this application holds the order, whose record tells of a payment that the acquirer
        /// opened: that purchase pays it, or looks at it, and tells what became of it.
        std::optional<unfinished_payment::InAnotherPurchase> inAnotherPurchase;
    };

    /// Reads the order's record as `checkBeforeOffering` begins, and keeps no hold of the order: until a payment is
    /// opened the backend gives the order to whoever starts it last, so no hold is kept for a payment that may follow.
    /// An order without a record is told so without its lock ever taken; one whose read finds a record, or fails, or
    /// that a purchase of this process holds, is taken over and read again under its lock, and let go at once. A
    /// record that tells of no payment sent goes then. An order that another process holds is told as
    /// `inAnotherPurchase` where its record, as read without the lock, tells of a payment that the acquirer opened and
    /// that is not settled, and a settled mark as it is told of an order that nobody holds. Nothing is told where a
    /// purchase of this process holds the order, which the look at the tap waits for, nor where the held order's
    /// record tells of no payment opened (a claim whose payment has
    /// not been opened yet, or a record being erased), nor where the record cannot be read: the look at the tap tells
    /// of that when a payment is offered, and the payment's claim keeps the order from being paid twice. The completion
    /// comes once, on a later turn of the main queue, with any hold let go; the record is read as `check` reads it, and
    /// `waiting` hears once, as it does.
    void lookAhead(const QString& orderKey, std::function<void(Ahead)> completion, Waiting waiting = {});

private:
    struct Look;
    struct Asked;

    /// Goes on once the order has been taken over, or found held.
    void lookAt(const QString& orderKey, const QByteArray& customer, Result<PaymentRecords::Takeover> taken,
                const std::shared_ptr<Asked>& asked, bool isHandingOn) const;
    /// `isHandingOn`: the look's hold of an order that it lets a payment go on for is handed to that payment, and so
    /// is taken however the order stands.
    void checkFor(const QString& orderKey, const QByteArray& customer, const std::shared_ptr<Asked>& asked,
                  bool isHandingOn) const;

    static void ask(const std::shared_ptr<const Look>& look);
    static void decide(const std::shared_ptr<const Look>& look, const Result<acquiring::GetPaymentStatePayload>& state);

    const std::shared_ptr<PaymentRecords> m_records;
    const std::shared_ptr<IAcquiringFacade> m_acquiringFacade;
    const std::shared_ptr<IPaymentService> m_paymentService;
    const Seconds m_challengeLife;
};

} // namespace parvelo
