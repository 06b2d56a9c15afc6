/*
 * Maps each session error code to its text name. The unnamed argument only selects the overload,
 * so its value does not matter.
 */
#include "ParveloSDK/Services/Session/SessionManagerError.h"

namespace parvelo {

WireNames<SessionManagerErrorCode> wireNames(SessionManagerErrorCode)
{
    using enum SessionManagerErrorCode;
    return {
        {renewFailed, "renewFailed"},
        {authInvalidated, "authInvalidated"},
        {scheduledCredentialsUpdateFailed, "scheduledCredentialsUpdateFailed"},
        {initialAuthFailed, "initialAuthFailed"},
    };
}

} // namespace parvelo
