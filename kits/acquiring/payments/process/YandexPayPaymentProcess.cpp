/*
 * Authorizes a Yandex Pay payment directly, with device data built on this side and no 3-D Secure
 * method beforehand.
 */
#include "kits/acquiring/payments/process/YandexPayPaymentProcess.h"

#include "kits/acquiring/payments/threeds/ThreeDSCompInd.h"

namespace parvelo::acquiring {

YandexPayPaymentProcess::YandexPayPaymentProcess(PaymentProcessContext context,
                                                 ThreeDSDeviceInfoProvider threeDSDeviceInfoProvider)
    : AuthorizingPaymentProcess(std::move(context))
    , m_threeDSDeviceInfoProvider(std::move(threeDSDeviceInfoProvider))
{
}

void YandexPayPaymentProcess::pay(const QString& paymentId)
{
    // No 3-D Secure method has run in this process, so the device data must say `notCompleted`.
    authorize(paymentId, m_threeDSDeviceInfoProvider.createDeviceInfo(ThreeDSCompInd::notCompleted), std::nullopt);
}

} // namespace parvelo::acquiring
