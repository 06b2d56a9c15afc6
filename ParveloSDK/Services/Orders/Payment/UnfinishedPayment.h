#pragma once

#include "ParveloSDK/Services/Orders/Payment/PaymentConfirmationDetails.h"

#include <variant>

namespace parvelo {

namespace unfinished_payment {

/// No earlier payment stands in the way: the customer pays as usual.
struct None {
    bool operator==(const None&) const = default;
};

/// An earlier payment had taken the money, and the backend has now been told of it.
struct Reported {
    PaymentConfirmationDetails confirmation;
};

/// An earlier payment is still with the bank, or a purchase of this process still runs it: money may yet move.
struct UnderWay {
    bool operator==(const UnderWay&) const = default;
};

/// What became of an earlier payment is not known here: the acquirer did not answer, or the payment is another
/// customer's.
struct Unknown {
    bool operator==(const Unknown&) const = default;
};

} // namespace unfinished_payment

/// What stands between an order and a new payment for it.
using UnfinishedPayment = std::variant<unfinished_payment::None, unfinished_payment::Reported,
                                       unfinished_payment::UnderWay, unfinished_payment::Unknown>;

} // namespace parvelo
