#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

enum class Taxation { osn, usnIncome, usnIncomeOutcome, envd, esn, patent };

[[nodiscard]] WireNames<Taxation> wireNames(Taxation);
/// Any other text gives `osn`.
[[nodiscard]] Taxation taxationFrom(const QString& rawValue);

} // namespace parvelo::acquiring
