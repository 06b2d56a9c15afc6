#include "ParveloSDK/Services/SSO/SSOAuthServiceError.h"

namespace parvelo {

WireNames<SSOAuthServiceErrorCode> wireNames(SSOAuthServiceErrorCode)
{
    using enum SSOAuthServiceErrorCode;
    return {
        {noRefreshToken, "noRefreshToken"},
        {logoutNeeded, "logoutNeeded"},
        {backendError, "backendError"},
        {unknown, "unknown"},
    };
}

} // namespace parvelo
