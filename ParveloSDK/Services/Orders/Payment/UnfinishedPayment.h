#pragma once

#include "ParveloSDK/Services/Orders/Payment/PaymentConfirmationDetails.h"

#include "platform/core/time/Seconds.h"

#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace parvelo {

class PaymentClaim;

namespace unfinished_payment {

/// No earlier payment stands in the way: the customer pays as usual. The look hands over its claim of the order, which
/// still holds it, whether it found no record or settled one of a payment that took nothing, for the next payment's
/// record to be written under it (`PaymentClaim::renew`) without the order being let go, locked and read again; none
/// where the order's lock could not be taken.
struct None {
    std::shared_ptr<PaymentClaim> claim{};
    bool operator==(const None&) const = default;
};

/// An earlier payment had taken the money, and the backend has now been told of it.
struct Reported {
    PaymentConfirmationDetails confirmation;
    QString paymentId;
};

/// An earlier payment is still with the bank, or a purchase of this or another process still runs it: money may yet
/// move.
struct UnderWay {
    /// None while the purchase that runs it has not had it opened yet.
    std::optional<QString> paymentId;
    /// Why it is not settled, as the console tells it.
    QString reason;
    bool operator==(const UnderWay&) const = default;
};

/// Another purchase of this application, in another of its windows or processes, holds the order: it pays it, or looks
/// at its earlier payment. This purchase has sent nothing, and whether that one takes the money is told there.
struct InAnotherPurchase {
    /// The payment that the order's record tells of, where it can be read; none while the other purchase has not had
    /// its payment opened yet.
    std::optional<QString> paymentId;
    bool operator==(const InAnotherPurchase&) const = default;

    /// Why a purchase that finds the order so ends `pending`, as the console tells it.
    static constexpr auto reason = "another purchase of this app runs it";
};

/// The customer's earlier payment is open at the acquirer (NEW), which acts on one paying request for it: the next
/// payment finishes it by its id, under the look's claim of the order, which it is handed, and opens no other.
struct Open {
    QString paymentId;
    std::shared_ptr<PaymentClaim> claim;
};

/// The customer's earlier payment is with the bank: the page of its challenge went, and the acquirer still holds the
/// challenge, whose result may still come. No new payment of the order may be opened until the acquirer has answered
/// or ended the challenge.
struct WithTheBank {
    QString paymentId;
    /// How much of the challenge's noted life is left, from the look; none once it has passed while the acquirer still
    /// holds the challenge, which it ends at its own time-out.
    std::optional<Seconds> timeLeft;
    bool operator==(const WithTheBank&) const = default;

    /// Why a purchase that finds the payment so ends `pending`, as the console tells it.
    static constexpr auto reason = "it is with the bank, whose result may still come";
};

/// What became of an earlier payment is not known here: the acquirer did not answer the look at it.
struct Unknown {
    /// The payment looked at.
    QString paymentId;
    /// Why the look failed, as the console tells it.
    QString cause;
    bool operator==(const Unknown&) const = default;
};

/// The order's record cannot be read from the records file, which holds records: whether an earlier payment of the
/// order took the money, or may yet, cannot be checked, so no payment of the order may start.
struct Unchecked {
    /// Why the record cannot be read, as the console tells it.
    QString cause;
    bool operator==(const Unchecked&) const = default;
};

/// An earlier payment of the order is another customer's of this machine, and it has taken the money or may yet.
struct AnotherCustomers {
    QString paymentId;
    /// It has taken the money; otherwise it may yet.
    bool isPaid = false;
    bool operator==(const AnotherCustomers&) const = default;
};

} // namespace unfinished_payment

/// What stands between an order and a new payment for it.
using UnfinishedPayment =
    std::variant<unfinished_payment::None, unfinished_payment::Reported, unfinished_payment::UnderWay,
                 unfinished_payment::Unknown, unfinished_payment::AnotherCustomers, unfinished_payment::Open,
                 unfinished_payment::WithTheBank, unfinished_payment::Unchecked, unfinished_payment::InAnotherPurchase>;

} // namespace parvelo
