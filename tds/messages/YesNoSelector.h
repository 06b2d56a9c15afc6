/*
 * Declares a two-way choice that travels as a letter.
 */
#pragma once

#include "platform/core/WireName.h"

namespace parvelo::tds {

enum class YesNoSelector { Y, N };

[[nodiscard]] WireNames<YesNoSelector> wireNames(YesNoSelector);

} // namespace parvelo::tds
