#pragma once

#include "platform/core/WireName.h"

namespace parvelo::tds {

/// How the authentication ended, by the protocol's letters.
enum class TransStatus { Y, N, U, A, C, D, R, I };

[[nodiscard]] WireNames<TransStatus> wireNames(TransStatus);

} // namespace parvelo::tds
