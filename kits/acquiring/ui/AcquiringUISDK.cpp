#include "kits/acquiring/ui/AcquiringUISDK.h"

#include "kits/acquiring/api/AcquiringSdk.h"

namespace parvelo::acquiring {

Result<std::shared_ptr<AcquiringUISDK>, AcquiringSdkError>
AcquiringUISDK::make(const AcquiringSdkConfiguration& coreSDKConfiguration,
                     const UISDKConfiguration& uiSDKConfiguration, const KorvoUIStyle& style)
{
    return mapValue(AcquiringSdk::make(coreSDKConfiguration), [&](std::shared_ptr<AcquiringSdk> acquiringSdk) {
        return std::make_shared<AcquiringUISDK>(std::move(acquiringSdk), uiSDKConfiguration, style);
    });
}

AcquiringUISDK::AcquiringUISDK(std::shared_ptr<AcquiringSdk> acquiringSdk, const UISDKConfiguration& uiSDKConfiguration,
                               KorvoUIStyle style)
    : m_acquiringSdk(std::move(acquiringSdk))
    , m_style(std::move(style))
    , m_paymentControllerAssembly(std::make_shared<PaymentControllerAssembly>(m_acquiringSdk, uiSDKConfiguration))
{
}

} // namespace parvelo::acquiring
