#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class SessionManagerErrorCode {
    /// The session stays, and the next request tries again.
    renewFailed = 1,
    /// The customer has to sign in again.
    authInvalidated,
    scheduledCredentialsUpdateFailed,
    initialAuthFailed,
};

[[nodiscard]] WireNames<SessionManagerErrorCode> wireNames(SessionManagerErrorCode);

class SessionManagerError final : public ParveloBaseError<SessionManagerErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "SME"; }
};

} // namespace parvelo
