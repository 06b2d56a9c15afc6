#include "kits/acquiring/payments/controller/PaymentControllerDelegate.h"

namespace parvelo::acquiring {

void PaymentControllerDelegate::paymentControllerDidOpen(IPaymentController& /*controller*/,
                                                         const PaymentProcess& /*process*/,
                                                         const QString& /*paymentId*/)
{
}

void PaymentControllerDelegate::paymentControllerDidLeaveUnsettled(
    IPaymentController& controller, const PaymentProcess& /*process*/, const GetPaymentStatePayload& /*lastState*/,
    const Error& error, const std::optional<QString>& cardId, const std::optional<QString>& rebillId)
{
    paymentControllerDidFail(controller, error, cardId, rebillId);
}

} // namespace parvelo::acquiring
