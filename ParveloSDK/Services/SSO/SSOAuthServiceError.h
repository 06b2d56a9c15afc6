#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class SSOAuthServiceErrorCode {
    noRefreshToken = 1,
    /// The refresh token is spent.
    logoutNeeded,
    /// Any other refusal by the server.
    backendError,
    /// A failure without the server's error body.
    unknown,
};

[[nodiscard]] WireNames<SSOAuthServiceErrorCode> wireNames(SSOAuthServiceErrorCode);

/// Why a session could not be renewed.
class SSOAuthServiceError final : public ParveloBaseError<SSOAuthServiceErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "SSOASE"; }
};

} // namespace parvelo
