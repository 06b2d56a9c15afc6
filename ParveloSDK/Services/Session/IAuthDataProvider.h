#pragma once

#include "ParveloSDK/Services/Session/SessionManagerAuthData.h"
#include "ParveloSDK/Services/Session/SessionManagerError.h"
#include "platform/core/Result.h"

namespace parvelo {

/// What the backend client needs of the session manager.
class IAuthDataProvider {
public:
    virtual ~IAuthDataProvider() = default;

    /// Gives valid credentials, renewed first if they have expired or `force` is set. Callable from
    /// any queue; answers later, on the main queue, unless the provider is gone by then.
    virtual void withAuthData(bool force, Completion<SessionManagerAuthData, SessionManagerError> completion) = 0;
};

} // namespace parvelo
