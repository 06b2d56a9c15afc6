#pragma once

#include "ParveloSDK/Services/Backend/IBRKAuthService.h"
#include "ParveloSDK/Services/Backend/IBRKNetworkingService.h"
#include "ParveloSDK/Services/Configuration/IClientIdProvider.h"
#include "ParveloSDK/Services/Session/IDeviceIDService.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"

#include <memory>

namespace parvelo {

class BRKAuthService final : public IBRKAuthService {
public:
    BRKAuthService(std::shared_ptr<IBRKNetworkingService> networkingService,
                   std::shared_ptr<IClientIdProvider> configService, std::shared_ptr<IDeviceIDService> deviceIdService,
                   std::shared_ptr<ISDKVersionService> sdkVersionService);

    void registerLink(const QString& codeChallenge, const QString& phone,
                      Completion<BRKRegisterLinkResponse, BRKResponseError> completion) override;

private:
    std::shared_ptr<IBRKNetworkingService> m_networkingService;
    std::shared_ptr<IClientIdProvider> m_configService;
    std::shared_ptr<IDeviceIDService> m_deviceIdService;
    std::shared_ptr<ISDKVersionService> m_sdkVersionService;
};

} // namespace parvelo
