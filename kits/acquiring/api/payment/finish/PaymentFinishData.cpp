#include "kits/acquiring/api/payment/finish/PaymentFinishData.h"

namespace parvelo::acquiring {

FinishAuthorizeData PaymentFinishData::toFinishAuthorizeData() const
{
    return {
        .paymentId = QString::number(paymentId),
        .paymentSource = paymentSource,
        .infoEmail = infoEmail,
        .deviceInfo = deviceInfo,
        .threeDSVersion = threeDSVersion,
        .source = source,
        .route = route,
    };
}

} // namespace parvelo::acquiring
