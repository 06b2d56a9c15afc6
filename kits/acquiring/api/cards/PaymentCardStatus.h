#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

enum class PaymentCardStatus { active, inactive, deleted, unknown };

[[nodiscard]] WireNames<PaymentCardStatus> wireNames(PaymentCardStatus);
/// Any other text gives `unknown`.
[[nodiscard]] PaymentCardStatus paymentCardStatusFrom(const QString& rawValue);

} // namespace parvelo::acquiring
