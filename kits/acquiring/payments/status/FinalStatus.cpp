#include "kits/acquiring/payments/status/FinalStatus.h"

namespace parvelo::acquiring {

bool isFinal(PaymentStatus status)
{
    using enum PaymentStatus;
    return status == cancelled || status == authorized || status == confirmed || status == rejected
           || status == deadlineExpired;
}

} // namespace parvelo::acquiring
