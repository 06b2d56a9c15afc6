#pragma once

namespace parvelo {

/// A mistake that the backend found in the data your app supplied. The flow goes on and shows its
/// own error screen; the event is for you to log and fix.
enum class ParveloUnexpectedEvent {
    /// An amount is under one rouble.
    lessThanRuble,
    /// The order's sum does not match.
    haveSumDifference,
    /// The order's lines do not match.
    haveItemsDifference,
    /// The customer's personal data is wrong.
    wrongPersonData,
    /// There is no partner for this customer.
    noPartnerForClient,
};

} // namespace parvelo
