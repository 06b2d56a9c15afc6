#pragma once

#include "ParveloSDK/Services/Backend/Messages/BRKRegisterLink.h"
#include "ParveloSDK/Services/Errors/BRKResponseError.h"
#include "platform/core/Result.h"

#include <QString>

namespace parvelo {

class IBRKAuthService {
public:
    virtual ~IBRKAuthService() = default;

    /// Starts a sign-in and answers, on the main queue, the address at which it continues.
    virtual void registerLink(const QString& codeChallenge, const QString& phone,
                              Completion<BRKRegisterLinkResponse, BRKResponseError> completion) = 0;
};

} // namespace parvelo
