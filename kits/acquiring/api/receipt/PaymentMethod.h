#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

/// How a receipt line is paid for.
enum class PaymentMethod { fullPrepayment, prepayment, advance, fullPayment, partialPayment, credit, creditPayment };

[[nodiscard]] WireNames<PaymentMethod> wireNames(PaymentMethod);
/// Any other text gives `fullPrepayment`.
[[nodiscard]] PaymentMethod paymentMethodFrom(const QString& rawValue);

} // namespace parvelo::acquiring
