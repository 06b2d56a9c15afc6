#pragma once

#include "platform/core/WireName.h"

namespace parvelo::tds {

enum class ChallengeWindowSize { XS, S, M, L, FULL_SCREEN };

[[nodiscard]] WireNames<ChallengeWindowSize> wireNames(ChallengeWindowSize);

} // namespace parvelo::tds
