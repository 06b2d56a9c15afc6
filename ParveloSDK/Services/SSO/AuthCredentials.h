#pragma once

#include "ParveloSDK/Services/SSO/SSOTokenResponse.h"

namespace parvelo {

/// The tokens of a session. Only the refresh token outlives the flow.
struct AuthCredentials {
    SSOTokenResponse tokenPayload;

    bool operator==(const AuthCredentials&) const = default;
};

} // namespace parvelo
