/*
 * Converts a sender error into the general ErrorInfo, using the enumerator's name as its
 * description.
 */
#include "kits/reliability/logging/upload/VeskLogSenderError.h"

#include <utility>

namespace parvelo::reliability {

namespace {

const char* caseName(VeskLogSenderError error)
{
    switch (error) {
    case VeskLogSenderError::invalidResponse: return "invalidResponse";
    case VeskLogSenderError::invalidStatusCode: return "invalidStatusCode";
    case VeskLogSenderError::requestRateLimitExceeded: return "requestRateLimitExceeded";
    }
    std::unreachable();
}

} // namespace

ErrorInfo errorInfo(VeskLogSenderError error)
{
    // The code is the enumerator's position: invalidResponse is 0, invalidStatusCode 1 and
    // requestRateLimitExceeded 2. Reordering the enum would change the reported codes.
    return {.domain = "VeskLogSenderError", .code = std::to_underlying(error), .localizedDescription = caseName(error)};
}

} // namespace parvelo::reliability
