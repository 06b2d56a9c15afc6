#pragma once

#include "ParveloSDK/Services/SSO/AuthCredentials.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/SSO/ISSONetworkingService.h"
#include "ParveloSDK/Services/SSO/ObtainAuthCredentialsParams.h"
#include "ParveloSDK/Services/SSO/SSOAuthServiceError.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo {

/// Turns token requests into a sign-in that outlives the flow.
class ISSOAuthService {
public:
    virtual ~ISSOAuthService() = default;

    [[nodiscard]] virtual std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ISSONetworkingService> ssoNetworkingService() const = 0;

    /// Exchanges the code and stores the sign-in. Answers on the main queue.
    virtual void obtainAuthCredentials(const ObtainAuthCredentialsParams& params,
                                       Completion<AuthCredentials, SSONetworkingServiceError> completion) = 0;
    /// Renews the stored sign-in. Answers at once if no request is made, else on the main queue,
    /// unless the service is gone by then.
    virtual void refreshAuthCredentials(Completion<AuthCredentials, SSOAuthServiceError> completion) = 0;
    virtual void clear() = 0;
    /// Keychain items survive the application's removal; a new installation must not inherit them.
    virtual void resetCredentialsOnFirstLaunch() = 0;
};

} // namespace parvelo
