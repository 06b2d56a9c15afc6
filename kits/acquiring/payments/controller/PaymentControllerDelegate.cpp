/*
 * Gives the two optional delegate calls their default behaviour, so that an owner need only handle
 * finish, cancel and failure.
 */
#include "kits/acquiring/payments/controller/PaymentControllerDelegate.h"

namespace parvelo::acquiring {

void PaymentControllerDelegate::paymentControllerDidOpen(IPaymentController& /*controller*/,
                                                         const PaymentProcess& /*process*/,
                                                         const QString& /*paymentId*/)
{
}

void PaymentControllerDelegate::paymentControllerDidLeaveUnsettled(IPaymentController& controller,
                                                                   const GetPaymentStatePayload& /*lastState*/,
                                                                   const Error& error)
{
    // The last state is dropped and both ids are passed as none, so an owner that must tell an
    // unsettled payment from a failed one has to override this.
    paymentControllerDidFail(controller, error, std::nullopt, std::nullopt);
}

} // namespace parvelo::acquiring
