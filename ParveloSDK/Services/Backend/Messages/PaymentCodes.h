#pragma once

#include "platform/core/WireName.h"

namespace parvelo {

enum class PaymentCardType {
    /// Apple Pay.
    AP,
};

/// The operation of a first payment that went through; "recurrent" is a card that was already saved.
enum class PaymentOperationType { firstPay, recurrentFirstPay };

enum class PaymentFailureOperationType {
    failFirstPay,
    failRecurrentFirstPay,
    failFirstAttach,
    failRecurrentFirstAttach
};

[[nodiscard]] WireNames<PaymentCardType> wireNames(PaymentCardType);
[[nodiscard]] WireNames<PaymentOperationType> wireNames(PaymentOperationType);
[[nodiscard]] WireNames<PaymentFailureOperationType> wireNames(PaymentFailureOperationType);

} // namespace parvelo
