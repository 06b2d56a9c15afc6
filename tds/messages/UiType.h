#pragma once

#include "platform/core/WireName.h"

namespace parvelo::tds {

/// The kind of screen that a response asks for in `acsUiType`.
enum class UiType { TEXT, SINGLE_SELECT, MULTI_SELECT, OOB, HTML_OTHER };

[[nodiscard]] WireNames<UiType> wireNames(UiType);

} // namespace parvelo::tds
