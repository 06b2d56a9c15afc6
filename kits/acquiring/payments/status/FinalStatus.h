#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"

namespace parvelo::acquiring {

/// What a payment's state says of its money. The one table of it: the polling, the outcome of a payment and the look
/// at an earlier one all read it.
enum class PaymentMoney {
    /// Taken, and kept: authorized, being confirmed or confirmed.
    taken,
    /// Never taken, or handed back in full.
    none,
    /// Not decided yet.
    mayMove,
};

/// A payment in NEW has taken nothing, but a paying request sent for it may still reach the acquirer: it counts as
/// moving while `isPayingRequestUnderWay`, and as taking no money when none was sent, its answer has been read or its
/// deadline has passed.
[[nodiscard]] PaymentMoney paymentMoney(PaymentStatus status, bool isPayingRequestUnderWay);

/// True for the states in which a payment stays: paid, cancelled, rejected or expired. The polling stops at them.
[[nodiscard]] bool isFinal(PaymentStatus status);

/// True for the states that are not final and from which money has not been handed back in full, once something
/// that pays has been sent: a polling that gives up on such a state leaves the payment unsettled rather than failed.
[[nodiscard]] bool isUnsettled(PaymentStatus status);

} // namespace parvelo::acquiring
