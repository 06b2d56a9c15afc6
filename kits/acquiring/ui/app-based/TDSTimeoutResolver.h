#pragma once

#include <chrono>

namespace parvelo::acquiring {

/// How long the cardholder may take over an app-based challenge.
struct TDSTimeoutResolver {
    std::chrono::minutes timeout{5};
};

} // namespace parvelo::acquiring
