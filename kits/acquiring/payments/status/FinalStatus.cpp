/*
 * Sorts payment states by their money, by whether polling stops at them, and by whether giving up
 * on them leaves the payment unsettled.
 */
#include "kits/acquiring/payments/status/FinalStatus.h"

#include <utility>

namespace parvelo::acquiring {

PaymentMoney paymentMoney(PaymentStatus status, bool isPayingRequestUnderWay)
{
    using enum PaymentStatus;
    // There is no default, so that a compiler can warn when a new state has no case.
    switch (status) {
    case authorized:
    case confirming:
    case confirmed: return PaymentMoney::taken;
    case new_: return isPayingRequestUnderWay ? PaymentMoney::mayMove : PaymentMoney::none;
    case cancelled:
    case rejected:
    case deadlineExpired:
    case reversed:
    case refunded: return PaymentMoney::none;
    case preauthorizing:
    case formshowed:
    case formShowed:
    case authorizing:
    case checking3ds:
    case checked3ds:
    case reversing:
    case refunding:
    case refundedPartial:
    case completed:
    case hold:
    case hold3ds:
    case loop:
    case unknown: return PaymentMoney::mayMove;
    }
    std::unreachable();
}

bool isFinal(PaymentStatus status)
{
    using enum PaymentStatus;
    return status == cancelled || status == authorized || status == confirmed || status == rejected
           || status == deadlineExpired;
}

bool isUnsettled(PaymentStatus status)
{
    // Passing true makes NEW count as unsettled. CONFIRMING is unsettled too, though its money is
    // taken, while a reversed payment is not.
    return !isFinal(status) && paymentMoney(status, true) != PaymentMoney::none;
}

} // namespace parvelo::acquiring
