#include "kits/acquiring/ui/AcquiringUISDK.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/app-based/TDSController.h"
#include "kits/acquiring/ui/app-based/TDSWrapperBuilder.h"

namespace parvelo::acquiring {

namespace {

std::shared_ptr<ITDSController> makeTDSController(std::shared_ptr<AcquiringSdk> acquiringSdk,
                                                  const AcquiringSdkConfiguration& coreSDKConfiguration,
                                                  const UISDKConfiguration& uiSDKConfiguration)
{
    const TDSWrapperBuilder builder{
        .env = coreSDKConfiguration.serverEnvironment.kind,
        .language = coreSDKConfiguration.language,
        .certificatesFolder = uiSDKConfiguration.directoryServerCertificatesFolder,
    };
    return std::make_shared<TDSController>(std::move(acquiringSdk), builder.build());
}

} // namespace

Result<std::shared_ptr<AcquiringUISDK>, AcquiringSdkError>
AcquiringUISDK::make(const AcquiringSdkConfiguration& coreSDKConfiguration,
                     const UISDKConfiguration& uiSDKConfiguration, const KorvoUIStyle& style)
{
    return mapValue(AcquiringSdk::make(coreSDKConfiguration), [&](std::shared_ptr<AcquiringSdk> acquiringSdk) {
        return std::make_shared<AcquiringUISDK>(std::move(acquiringSdk), coreSDKConfiguration, uiSDKConfiguration,
                                                style);
    });
}

AcquiringUISDK::AcquiringUISDK(std::shared_ptr<AcquiringSdk> acquiringSdk,
                               const AcquiringSdkConfiguration& coreSDKConfiguration,
                               const UISDKConfiguration& uiSDKConfiguration, KorvoUIStyle style)
    : m_acquiringSdk(std::move(acquiringSdk))
    , m_style(std::move(style))
    , m_tdsController(makeTDSController(m_acquiringSdk, coreSDKConfiguration, uiSDKConfiguration))
{
    const auto makeScreens = [sdk = m_acquiringSdk, coreSDKConfiguration, uiSDKConfiguration] {
        return PaymentControllerScreens{.tdsController =
                                            makeTDSController(sdk, coreSDKConfiguration, uiSDKConfiguration)};
    };
    m_paymentControllerAssembly =
        std::make_shared<PaymentControllerAssembly>(m_acquiringSdk, uiSDKConfiguration, makeScreens);
}

} // namespace parvelo::acquiring
