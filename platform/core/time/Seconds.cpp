/*
 * Bounds a delay so that its nanoseconds, about 3.2e18 for a century, fit in 64 bits.
 */
#include "platform/core/time/Seconds.h"

#include <algorithm>

namespace parvelo {

std::chrono::nanoseconds clampedDelay(Seconds delay)
{
    constexpr Seconds century = std::chrono::years(100);
    if (delay > Seconds::zero()) {
        return std::chrono::round<std::chrono::nanoseconds>(std::min(delay, century));
    }
    return {};
}

} // namespace parvelo
