#pragma once

#include "kits/acquiring/api/threeds/ThreeDSDeviceInfoProvider.h"
#include "kits/acquiring/payments/process/AuthorizingPaymentProcess.h"

namespace parvelo::acquiring {

/// Pays with a Yandex Pay token: Init and FinishAuthorize, with neither a version check nor a 3-D Secure method.
class YandexPayPaymentProcess final : public AuthorizingPaymentProcess {
public:
    YandexPayPaymentProcess(PaymentProcessContext context, ThreeDSDeviceInfoProvider threeDSDeviceInfoProvider);

private:
    void pay(const QString& paymentId) override;

    ThreeDSDeviceInfoProvider m_threeDSDeviceInfoProvider;
};

} // namespace parvelo::acquiring
