#pragma once

#include "platform/core/WireName.h"

namespace parvelo {

/// Its wire name is also the name under which a saved card is shown.
enum class BRKPaymentSystem { masterCard, visa, mir, maestro };

[[nodiscard]] WireNames<BRKPaymentSystem> wireNames(BRKPaymentSystem);

} // namespace parvelo
