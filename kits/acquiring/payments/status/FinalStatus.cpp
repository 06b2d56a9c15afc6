#include "kits/acquiring/payments/status/FinalStatus.h"

namespace parvelo::acquiring {

bool isFinal(PaymentStatus status)
{
    using enum PaymentStatus;
    return status == cancelled || status == authorized || status == confirmed || status == rejected
           || status == deadlineExpired;
}

bool isUnsettled(PaymentStatus status)
{
    using enum PaymentStatus;
    return !isFinal(status) && status != reversed && status != refunded;
}

} // namespace parvelo::acquiring
