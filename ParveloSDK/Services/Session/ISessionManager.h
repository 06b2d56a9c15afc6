#pragma once

#include "ParveloSDK/Services/Session/IAuthDataProvider.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <memory>

namespace parvelo {

class ISSOAuthService;
struct AuthCredentials;
struct ObtainAuthCredentialsParams;

/// Keeps the signed-in customer's credentials valid and hands them out.
class ISessionManager : public IAuthDataProvider {
public:
    /// The serial queue on which the session's state lives.
    [[nodiscard]] virtual DispatchQueue signingQueue() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ISSOAuthService> ssoAuthService() const = 0;

    /// Exchanges an authorization code for a session. Answers on the main queue.
    virtual void authorize(const ObtainAuthCredentialsParams& params,
                           Completion<AuthCredentials, SessionManagerError> completion) = 0;

    /// Forgets the session. Call it on `signingQueue`.
    virtual void reset() = 0;
};

} // namespace parvelo
