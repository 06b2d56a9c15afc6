#pragma once

#include "platform/core/Error.h"

namespace parvelo::reliability {

enum class VeskLogSenderError {
    invalidResponse,
    /// Any status outside 200...299 but 429.
    invalidStatusCode,
    requestRateLimitExceeded,
};

[[nodiscard]] ErrorInfo errorInfo(VeskLogSenderError error);

} // namespace parvelo::reliability
