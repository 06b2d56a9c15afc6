#pragma once

namespace parvelo {

/// How a purchase ended. Every started flow reports exactly one.
enum class ParveloPaymentCoordinatorResult {
    /// The first part has been paid and the order is confirmed.
    success,
    /// The purchase did not go through, also when the customer leaves it after being shown an error screen.
    failure,
    /// The first part may have been paid, but the order is not confirmed, also when the customer leaves while an
    /// earlier payment of the order may still take the money. Do not ask the customer to pay again: wait for the
    /// notification to your server.
    pending,
    /// The customer left the flow before paying, without having been shown an error screen, and nothing that pays
    /// the order was ever sent.
    dismissed,
};

} // namespace parvelo
