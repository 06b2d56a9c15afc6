#pragma once

#include "platform/core/Error.h"

namespace parvelo::web {

/// The `TransportError` for one of the engine's network error numbers.
[[nodiscard]] Error transportError(int engineCode);

} // namespace parvelo::web
