#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class BRKOrderServiceErrorCode {
    /// The credentials were refused, or could not be renewed.
    authorizationError = 1,
    networking,
    /// The backend answered, but not with an order status.
    wrongResponse,
    /// The customer has to sign in.
    noAuthorization,
    /// The backend refused to create the order for this customer: a payment of another customer's application for it
    /// is open at the acquirer, and may still take the money.
    heldByAnotherCustomer,
    /// The backend refused to create the order for this customer: another customer has paid it.
    paidByAnotherCustomer,
};

[[nodiscard]] WireNames<BRKOrderServiceErrorCode> wireNames(BRKOrderServiceErrorCode);

class BRKOrderServiceError final : public ParveloBaseError<BRKOrderServiceErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "OSE"; }
};

} // namespace parvelo
