/*
 * Gives the single error code its wire name and builds the error with that fixed code, keeping the
 * page's own code and description beside it.
 */
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeError.h"

#include <utility>

namespace parvelo {

WireNames<AuthSMSCodeErrorCode> wireNames(AuthSMSCodeErrorCode)
{
    return {{AuthSMSCodeErrorCode::ssoCallback, "ssoCallback"}};
}

AuthSMSCodeError::AuthSMSCodeError(QString ssoErrorCode, std::optional<QString> ssoErrorDescription)
    : ParveloBaseError(AuthSMSCodeErrorCode::ssoCallback)
    , m_ssoErrorCode(std::move(ssoErrorCode))
    , m_ssoErrorDescription(std::move(ssoErrorDescription))
{
}

} // namespace parvelo
