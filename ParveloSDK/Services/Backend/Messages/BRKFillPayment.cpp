#include "ParveloSDK/Services/Backend/Messages/BRKFillPayment.h"

namespace parvelo {

BRKFillPayment BRKFillPayment::paymentSuccess(const BRKFillPaymentSuccessRequest::Values::Payment& payment)
{
    return {
        .paymentId = payment.paymentId,
        .maskedPan = payment.maskedPan,
        .rebillId = payment.rebillId,
        .cardId = payment.cardId,
        .cardType = payment.cardType,
        .operationType = wireName(payment.operationType),
        .setDefault = payment.setDefault,
        .hookVersion = payment.hookVersion,
        .paymentApp = payment.paymentApp,
    };
}

BRKFillPayment BRKFillPayment::paymentFailure(const BRKFillPaymentFailureRequest::Values::Payment& payment)
{
    return {
        .paymentId = payment.paymentId,
        .cardType = payment.cardType,
        .operationType = wireName(payment.operationType),
        .hookVersion = payment.hookVersion,
        .paymentApp = payment.paymentApp,
    };
}

Json BRKFillPayment::toJson() const
{
    return Json::Object()
        .setIfPresent("paymentId", paymentId)
        .setIfPresent("maskedPan", maskedPan)
        .setIfPresent("rebillId", rebillId)
        .setIfPresent("cardId", cardId)
        .setIfPresent("cardType", cardType)
        .set("operationType", operationType)
        .setIfPresent("setDefault", setDefault)
        .set("hookVersion", hookVersion)
        .set("paymentApp", paymentApp);
}

} // namespace parvelo
