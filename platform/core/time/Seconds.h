#pragma once

#include <chrono>

namespace parvelo {

/// A span of time. Every `std::chrono` duration converts to it: `300ms`, `2s`, `Seconds(0.35)`.
using Seconds = std::chrono::duration<double>;

/// Whole nanoseconds, with NaN and negative spans as zero and endless ones as a century.
[[nodiscard]] std::chrono::nanoseconds clampedDelay(Seconds delay);

} // namespace parvelo
