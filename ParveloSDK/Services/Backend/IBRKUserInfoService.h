#pragma once

#include "ParveloSDK/Model/Order/BRKUserInfo.h"
#include "ParveloSDK/Services/Backend/BRKUserInfoError.h"
#include "platform/core/Result.h"

namespace parvelo {

class IBRKUserInfoService {
public:
    virtual ~IBRKUserInfoService() = default;

    /// Answers on the main queue, unless the service is gone by then.
    virtual void fetchUserInfo(Completion<BRKUserInfo, BRKUserInfoError> completion) = 0;
};

} // namespace parvelo
