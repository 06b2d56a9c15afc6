#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

enum class PayType { oneStage, twoStage };

[[nodiscard]] WireNames<PayType> wireNames(PayType);
/// Any other text gives `twoStage`.
[[nodiscard]] PayType payTypeFrom(const QString& rawValue);

} // namespace parvelo::acquiring
