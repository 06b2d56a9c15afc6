#include "ParveloSDK/Services/Backend/BRKUserInfoError.h"

namespace parvelo {

WireNames<BRKUserInfoErrorCode> wireNames(BRKUserInfoErrorCode)
{
    using enum BRKUserInfoErrorCode;
    return {
        {noAccessToken, "noAccessToken"},           {noAuthorization, "noAuthorization"},
        {authorizationError, "authorizationError"}, {networking, "networking"},
        {wrongResponse, "wrongResponse"},
    };
}

} // namespace parvelo
