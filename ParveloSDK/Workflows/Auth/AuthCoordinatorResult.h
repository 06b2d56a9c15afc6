#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"

#include <variant>

namespace parvelo {

/// The customer is signed in, and this order is ready for payment.
struct PaymentWithNewOrder {
    OrderStatus orderStatus;
};

/// The customer is signed in and left the personal-data form of this order, which waits for it.
struct ClosedOnScoring {
    OrderStatus orderStatus;
};

/// The ends of a sign-in that bring no new order. Where an end has a sheet, it has been shown.
enum class AuthOutcome {
    /// The customer is signed in, and the order that the starter already had stays valid.
    orderHasntChanged,
    closedOnPhone,
    scoringRejected,
    /// A terminal error sheet, or one that the customer closed.
    terminalError,
    orderCanceled,
    authorizationRevoked,
    prematurelyPaid,
    /// The backend holds the order for another customer's application, which has paid it or pays it.
    heldByAnotherCustomer,
};

using AuthCoordinatorResult = std::variant<PaymentWithNewOrder, ClosedOnScoring, AuthOutcome>;

} // namespace parvelo
