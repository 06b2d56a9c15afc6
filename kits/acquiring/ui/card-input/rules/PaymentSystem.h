#pragma once

#include <variant>

namespace parvelo::acquiring {

enum class PaymentSystem { visa, masterCard, maestro, mir, unionPay };

/// Why a number has no single payment system.
enum class UnresolvedPaymentSystem { ambiguous, unrecognized };

using PaymentSystemDecision = std::variant<PaymentSystem, UnresolvedPaymentSystem>;

} // namespace parvelo::acquiring
