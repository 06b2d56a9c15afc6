#include "kits/acquiring/payments/controller/PaymentControllerDelegate.h"

namespace parvelo::acquiring {

bool PaymentControllerDelegate::paymentControllerDidOpen(IPaymentController& /*controller*/,
                                                         const PaymentProcess& /*process*/,
                                                         const QString& /*paymentId*/)
{
    return true;
}

bool PaymentControllerDelegate::paymentControllerWillSendPayingRequest(IPaymentController& /*controller*/,
                                                                       const PaymentProcess& /*process*/,
                                                                       const QString& /*paymentId*/)
{
    return true;
}

void PaymentControllerDelegate::paymentControllerDidReadPayingAnswer(IPaymentController& /*controller*/,
                                                                     const PaymentProcess& /*process*/,
                                                                     const QString& /*paymentId*/)
{
}

void PaymentControllerDelegate::paymentControllerDidLeaveUnsettled(IPaymentController& controller,
                                                                   const GetPaymentStatePayload& /*lastState*/,
                                                                   const Error& error)
{
    paymentControllerDidFail(controller, error, std::nullopt, std::nullopt);
}

} // namespace parvelo::acquiring
