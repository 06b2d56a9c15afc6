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

PaymentMoney paymentMoney(PaymentStatus status, bool isPayingRequestUnderWay)
{
    const PaymentStateMeaning& meaning = meaningOf(status);
    return isPayingRequestUnderWay && meaning.awaits != nothing ? mayMove : meaning.money;
}

bool isFinal(PaymentStatus status)
{
    return meaningOf(status).isFinal;
}

PaymentAwaits awaitsOf(PaymentStatus status)
{
    return meaningOf(status).awaits;
}

bool isUnsettled(PaymentStatus status)
{
    return !isFinal(status) && paymentMoney(status, true) != none;
}

} // namespace parvelo::acquiring
