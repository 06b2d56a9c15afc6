#pragma once

#include "platform/core/WireName.h"

namespace parvelo {

enum class BRKOrderStage { new_, filling, canceled, rejected, payment, paymentFail, paid };

[[nodiscard]] WireNames<BRKOrderStage> wireNames(BRKOrderStage);

} // namespace parvelo
