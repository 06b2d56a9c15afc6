/*
 * Charges by rebill id through sendPaying(), so the journal notes the request first and a lost
 * answer is followed up.
 */
#include "kits/acquiring/payments/process/ChargePaymentProcess.h"

namespace parvelo::acquiring {

ChargePaymentProcess::ChargePaymentProcess(PaymentProcessContext context)
    : BasePaymentProcess(std::move(context))
{
}

void ChargePaymentProcess::pay(const QString& paymentId)
{
    // The id comes from a ParentPayment source.
    const ChargeData data{paymentId, rebillId().value_or(QString())};
    sendPaying(paymentsService(), &IAcquiringPaymentsService::charge, data,
               [this](const ChargePayload& payload) { report(payload.paymentState); });
}

} // namespace parvelo::acquiring
