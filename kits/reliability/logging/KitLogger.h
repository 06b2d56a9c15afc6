#pragma once

#include "kits/reliability/logging/ILogger.h"

#include <memory>

namespace parvelo::reliability {

/// The kit's name in logs, and the project of its traces.
inline constexpr char reliabilityKitSystemName[] = "ReliabilityKit";
inline constexpr char reliabilityKitTag[] = "reliabilityKit";

/// The shared logger under the kit's own system name.
[[nodiscard]] std::shared_ptr<ILogger> kitLogger();

} // namespace parvelo::reliability
