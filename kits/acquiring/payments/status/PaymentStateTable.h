#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"

namespace parvelo::acquiring {

/// What a payment's state says of its money.
enum class PaymentMoney {
    /// Taken, and kept: authorized, being confirmed or confirmed.
    taken,
    /// Never taken, or handed back in full.
    none,
    /// Not decided yet.
    mayMove,
};

/// What may still move a payment that stands in a state, once it has been sent and while it has not reached the
/// acquirer: while it may arrive the payment's money may move, and once it no longer can, a payment still in that state
/// took nothing.
enum class PaymentAwaits {
    nothing,
    /// Charge or FinishAuthorize, which a process of this machine sent.
    payingRequest,
    /// The issuer's result of the challenge, which may have left a page that the customer closed, or come by the
    /// issuer's own way.
    issuersResult,
};

/// Both meanings of one state of a payment at the acquirer.
struct PaymentStateMeaning {
    PaymentStatus status;
    /// For NEW, once no paying request sent for the payment can reach the acquirer any more.
    PaymentMoney money;
    /// The acquirer is done with the payment: it stays in that state, and nothing more is asked about it.
    bool isFinal;
    PaymentAwaits awaits = PaymentAwaits::nothing;
};

/// The one table of what a payment's state means, a row for each state. The polling, the outcome of a payment, a
/// closed bank page and the look at an earlier payment all read it.
[[nodiscard]] const PaymentStateMeaning& meaningOf(PaymentStatus status);

/// A payment in NEW has taken nothing, but a paying request sent for it may still reach the acquirer: it counts as
/// moving while `isPayingRequestUnderWay`, and as taking no money when none was sent, its answer has been read or its
/// window has passed.
[[nodiscard]] PaymentMoney paymentMoney(PaymentStatus status, bool isPayingRequestUnderWay);

/// True for the states in which a payment stays: paid, cancelled, rejected, expired, or its money handed back.
[[nodiscard]] bool isFinal(PaymentStatus status);

/// What a payment in that state may still be moved by.
[[nodiscard]] PaymentAwaits awaitsOf(PaymentStatus status);

/// True for the states that are not final and from which money has not been handed back in full, once something
/// that pays has been sent: a polling that gives up on such a state leaves the payment unsettled rather than failed.
[[nodiscard]] bool isUnsettled(PaymentStatus status);

} // namespace parvelo::acquiring
