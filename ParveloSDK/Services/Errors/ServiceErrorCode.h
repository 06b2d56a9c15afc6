#pragma once

#include "ParveloSDK/Services/Errors/BRKResponseError.h"

#include <utility>

namespace parvelo {

/// A backend failure in the codes of a service that does not tell unusable answers apart.
template <class Code>
[[nodiscard]] Code serviceErrorCode(const BRKResponseError& error)
{
    switch (error.typedCode()) {
    case BRKResponseErrorCode::networking: return Code::networking;
    case BRKResponseErrorCode::noAuthorization: return Code::noAuthorization;
    case BRKResponseErrorCode::authorizationError: return Code::authorizationError;
    case BRKResponseErrorCode::statusCode:
    case BRKResponseErrorCode::parsing:
    case BRKResponseErrorCode::noData: return Code::wrongResponse;
    }
    std::unreachable();
}

} // namespace parvelo
