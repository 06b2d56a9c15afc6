/*
 * Gives the opening notice an empty default, so a delegate that does not need it may leave it out.
 */
#include "kits/acquiring/payments/process/PaymentProcessDelegate.h"

namespace parvelo::acquiring {

void PaymentProcessDelegate::paymentProcessDidOpen(const std::shared_ptr<PaymentProcess>& /*process*/,
                                                   const QString& /*paymentId*/)
{
}

} // namespace parvelo::acquiring
