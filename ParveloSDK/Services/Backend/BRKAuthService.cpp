#include "ParveloSDK/Services/Backend/BRKAuthService.h"

#include "ParveloSDK/Services/Networking/UserAgent.h"

#include <utility>

namespace parvelo {

BRKAuthService::BRKAuthService(std::shared_ptr<IBRKNetworkingService> networkingService,
                               std::shared_ptr<IClientIdProvider> configService,
                               std::shared_ptr<IDeviceIDService> deviceIdService,
                               std::shared_ptr<ISDKVersionService> sdkVersionService)
    : m_networkingService(std::move(networkingService))
    , m_configService(std::move(configService))
    , m_deviceIdService(std::move(deviceIdService))
    , m_sdkVersionService(std::move(sdkVersionService))
{
}

void BRKAuthService::registerLink(const QString& codeChallenge, const QString& phone,
                                  Completion<BRKRegisterLinkResponse, BRKResponseError> completion)
{
    const BRKRegisterLinkRequest request{
        .codeChallenge = codeChallenge,
        .phone = phone,
        .clientId = m_configService->clientId(),
        .deviceId = m_deviceIdService->deviceId(),
        .vendor = sdkClientName,
        .clientVersion = m_sdkVersionService->sdkVersion(),
    };
    m_networkingService->registerLink(request, std::move(completion));
}

} // namespace parvelo
