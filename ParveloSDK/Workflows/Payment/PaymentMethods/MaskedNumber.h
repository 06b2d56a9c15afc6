#pragma once

#include "ParveloSDK/Model/Order/ParveloPaymentCard.h"

#include <QString>

namespace parvelo {

/// How a saved card is named to the customer: "VISA *1111".
[[nodiscard]] QString maskedNumber(const ParveloPaymentCard& card);

} // namespace parvelo
