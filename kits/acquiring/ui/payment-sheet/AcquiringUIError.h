#pragma once

#include "platform/core/Error.h"

namespace parvelo::acquiring {

/// Why a payment or the saving of a card could not go on.
enum class AcquiringUIError { noSheet = 1, noCardData, noCardProvider, noCurrentPayment };

[[nodiscard]] ErrorInfo errorInfo(AcquiringUIError error);

} // namespace parvelo::acquiring
