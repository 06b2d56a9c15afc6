#include "ParveloSDK/Services/Backend/BRKUserInfoService.h"

#include "ParveloSDK/Services/Errors/ServiceErrorCode.h"

#include <utility>

namespace parvelo {

BRKUserInfoService::BRKUserInfoService(std::shared_ptr<IBRKNetworkingService> networkingService)
    : m_networkingService(std::move(networkingService))
{
}

void BRKUserInfoService::fetchUserInfo(Completion<BRKUserInfo, BRKUserInfoError> completion)
{
    m_networkingService->fetchUserInfo(ifAlive(m_lifetime, [completion](const auto& answer) {
        if (answer) {
            completion(answer->response);
        } else {
            const auto code = serviceErrorCode<BRKUserInfoErrorCode>(answer.error());
            completion(std::unexpected(BRKUserInfoError(code, answer.error())));
        }
    }));
}

} // namespace parvelo
