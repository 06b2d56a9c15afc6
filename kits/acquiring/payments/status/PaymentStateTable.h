#pragma once

#include "kits/acquiring/api/payment/PaymentStatus.h"
#include "platform/core/time/Seconds.h"

#include <optional>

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

/// What a payment that stands in a state waits for, which may still move its money. Once something of it has been
/// sent, the money may move from then on, also after the time within which it was expected to arrive has passed: only
/// the acquirer tells that the payment is final, and that time bounds only how long a look waits to see it move. Where
/// nothing of it was sent, the state's own money holds.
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
    /// What the state says of the money while nothing that it awaits has been sent: for NEW, with no paying request
    /// sent for it, none.
    PaymentMoney money;
    /// The acquirer is done with the payment: it stays in that state, and nothing more is asked about it.
    bool isFinal;
    PaymentAwaits awaits = PaymentAwaits::nothing;
};

/// The one table of what a payment's state means, a row for each state. The polling, the outcome of a payment, a
/// closed bank page and the look at an earlier payment all read it.
[[nodiscard]] const PaymentStateMeaning& meaningOf(PaymentStatus status);

/// What has been sent for a payment that may still move it at the acquirer.
struct PaymentSent {
    /// A paying request (Charge or FinishAuthorize) has gone for it, whatever became of its answer.
    bool isPaying = false;
    /// Until when, on the clock's uptime, what was sent may still reach the acquirer: the paying request's window, or
    /// the life of the challenge that the acquirer opened. None when nothing is awaited.
    std::optional<Seconds> awaitedUntil{};
};

/// What a payment's state, with what was sent for it, says at one moment.
struct PaymentOutlook {
    PaymentMoney money;
    /// While the money may move: the moment until which a look at the payment may see it move by what was sent.
    /// None where nothing bounds it, or the money does not move.
    std::optional<Seconds> until{};
    /// The payment is NEW: the acquirer acts on one paying request for it, so a retry finishes this payment by its id
    /// and never opens another while it stays so. A paying request that went for it may still be acted on late; only
    /// one of the two can take money.
    bool isOpen = false;
};

/// The one answer to "may this payment still take money, and until when", for the polling, the outcome of a
/// payment, a closed bank page and the look at an earlier payment alike. A final state tells its money. NEW has taken
/// nothing: with nothing paying sent for it, no money moves; once something has gone, the money may move, awaited
/// until the request's window has passed, and the payment stays open to a retry by its id. A state that awaits the
/// issuer's result (3DS_CHECKING) may move, awaited while the challenge's noted life lasts and unbounded after it: only
/// the acquirer ends a challenge (as REJECTED, at its time-out), never a clock of this machine. Every other state that
/// is not final may move, unbounded.
[[nodiscard]] PaymentOutlook outlookOf(PaymentStatus status, const PaymentSent& sent, Seconds now);

/// True for the states in which a payment stays: paid, cancelled, rejected, expired, or its money handed back.
[[nodiscard]] bool isFinal(PaymentStatus status);

} // namespace parvelo::acquiring
