#pragma once

#include "kits/acquiring/api/payment/PaymentOptions.h"

#include <QString>

#include <optional>
#include <variant>

namespace parvelo::acquiring {

namespace payment_flow {

/// A new payment, which begins with Init.
struct Full {
    PaymentOptions paymentOptions;

    bool operator==(const Full&) const = default;
};

/// A payment that has been opened already.
struct Finish {
    QString paymentId;
    std::optional<CustomerOptions> customerOptions{};

    bool operator==(const Finish&) const = default;
};

} // namespace payment_flow

using PaymentFlow = std::variant<payment_flow::Full, payment_flow::Finish>;

} // namespace parvelo::acquiring
