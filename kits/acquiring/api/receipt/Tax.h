#pragma once

#include "platform/core/WireName.h"

#include <QString>

namespace parvelo::acquiring {

/// The VAT rate of a receipt line.
enum class Tax { vat0, vat10, vat18, vat20, vat110, vat118, vat120, none };

[[nodiscard]] WireNames<Tax> wireNames(Tax);
/// Any other text gives `none`.
[[nodiscard]] Tax taxFrom(const QString& rawValue);

} // namespace parvelo::acquiring
