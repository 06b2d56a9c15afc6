#pragma once

#include "ParveloSDK/Services/Backend/IBRKNetworkingService.h"
#include "ParveloSDK/Services/Backend/IBRKUserInfoService.h"
#include "platform/core/Lifetime.h"

#include <memory>

namespace parvelo {

class BRKUserInfoService final : public IBRKUserInfoService {
public:
    explicit BRKUserInfoService(std::shared_ptr<IBRKNetworkingService> networkingService);

    void fetchUserInfo(Completion<BRKUserInfo, BRKUserInfoError> completion) override;

private:
    std::shared_ptr<IBRKNetworkingService> m_networkingService;
    Lifetime m_lifetime;
};

} // namespace parvelo
