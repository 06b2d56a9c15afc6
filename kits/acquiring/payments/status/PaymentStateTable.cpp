/*
 * Holds the meaning of each payment state in one table and derives from it what a payment may
 * still do at a given moment. `meaningOf` indexes the table by the state's numeric value, which a
 * compile-time check makes sound. `outlookOf` then combines the row with what was sent and the
 * current time, and `isFinal` reads the row alone.
 */
#include "kits/acquiring/payments/status/PaymentStateTable.h"

#include <array>
#include <cstddef>
#include <utility>

namespace parvelo::acquiring {

namespace {

using enum PaymentStatus;
using enum PaymentMoney;
using enum PaymentAwaits;

// In the order of `PaymentStatus`, which the check below holds it to.
constexpr std::array table{
    PaymentStateMeaning{new_, none, false, payingRequest},
    PaymentStateMeaning{cancelled, none, true},
    PaymentStateMeaning{preauthorizing, mayMove, false},
    PaymentStateMeaning{formshowed, mayMove, false},
    PaymentStateMeaning{authorizing, mayMove, false},
    PaymentStateMeaning{authorized, taken, true},
    PaymentStateMeaning{checking3ds, mayMove, false, issuersResult},
    PaymentStateMeaning{checked3ds, mayMove, false},
    PaymentStateMeaning{reversing, mayMove, false},
    PaymentStateMeaning{reversed, none, true},
    PaymentStateMeaning{confirming, taken, false},
    PaymentStateMeaning{confirmed, taken, true},
    PaymentStateMeaning{refunding, mayMove, false},
    PaymentStateMeaning{refunded, none, true},
    PaymentStateMeaning{refundedPartial, mayMove, false},
    PaymentStateMeaning{rejected, none, true},
    PaymentStateMeaning{completed, mayMove, false},
    PaymentStateMeaning{hold, mayMove, false},
    PaymentStateMeaning{hold3ds, mayMove, false},
    PaymentStateMeaning{loop, mayMove, false},
    PaymentStateMeaning{unknown, mayMove, false},
    PaymentStateMeaning{formShowed, mayMove, false},
    PaymentStateMeaning{deadlineExpired, none, true},
};

// Row n must describe the state whose value is n, and the last row must be `deadlineExpired`: its
// value 22 goes with 23 rows. A state added after it needs a new row and a new bound here.
constexpr bool hasOneRowForEachState()
{
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (std::to_underlying(table[row].status) != static_cast<int>(row)) {
            return false;
        }
    }
    return table.size() == std::to_underlying(deadlineExpired) + 1;
}

static_assert(hasOneRowForEachState());

} // namespace

const PaymentStateMeaning& meaningOf(PaymentStatus status)
{
    return table.at(std::to_underlying(status));
}

PaymentOutlook outlookOf(PaymentStatus status, const PaymentSent& sent, Seconds now)
{
    const PaymentStateMeaning& meaning = meaningOf(status);
    // The bound is exclusive: with `awaitedUntil` at 130 s, the payment is awaited at 129 s and no
    // longer at 130 s.
    const bool isAwaited = sent.awaitedUntil && now < *sent.awaitedUntil;
    switch (meaning.awaits) {
    // What was sent has no bearing here, so a state such as REVERSING may move without a time
    // bound.
    case nothing: return {.money = meaning.money};
    case payingRequest:
        if (!sent.isPaying) {
            return {.money = meaning.money, .isOpen = true};
        }
        // Once the window has passed, only `until` is dropped; the money still may move. The poll
        // relies on this difference: open with `until` it keeps waiting without spending an
        // attempt, open without it the poll ends with `UnansweredPaymentError`.
        return {.money = mayMove, .until = isAwaited ? sent.awaitedUntil : std::nullopt, .isOpen = true};
    case issuersResult:
        // Only the acquirer ends a challenge: one that it still holds past the life noted for it may move all the
        // same, since the acquirer may count that life from later, or this machine's clock run ahead.
        return {.money = mayMove, .until = isAwaited ? sent.awaitedUntil : std::nullopt};
    }
    std::unreachable();
}

bool isFinal(PaymentStatus status)
{
    return meaningOf(status).isFinal;
}

} // namespace parvelo::acquiring
