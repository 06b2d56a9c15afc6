#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

/// How the acquirer checks a card that is being added: by 3-D Secure, by holding a random amount, by both or not at
/// all.
enum class PaymentCardCheckType { no, check3DS, hold, hold3DS };

[[nodiscard]] WireNames<PaymentCardCheckType> wireNames(PaymentCardCheckType);
/// Any other text gives `no`.
[[nodiscard]] PaymentCardCheckType paymentCardCheckTypeFrom(const QString& rawValue);

} // namespace parvelo::acquiring
