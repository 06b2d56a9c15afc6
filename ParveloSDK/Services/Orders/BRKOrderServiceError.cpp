#include "ParveloSDK/Services/Orders/BRKOrderServiceError.h"

namespace parvelo {

WireNames<BRKOrderServiceErrorCode> wireNames(BRKOrderServiceErrorCode)
{
    using enum BRKOrderServiceErrorCode;
    return {
        {authorizationError, "authorizationError"},
        {networking, "networking"},
        {wrongResponse, "wrongResponse"},
        {noAuthorization, "noAuthorization"},
        {heldByAnotherCustomer, "heldByAnotherCustomer"},
        {paidByAnotherCustomer, "paidByAnotherCustomer"},
    };
}

} // namespace parvelo
