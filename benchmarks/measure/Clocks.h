#pragma once

#include <chrono>

namespace parvelo::benchmarks {

using Milliseconds = std::chrono::duration<double, std::milli>;

[[nodiscard]] Milliseconds wallTime();

/// Wall time less what this thread has spent queueing for a processor. Its own work counts, and so do its waits for
/// locks, disks and timers; other programs' turns do not.
[[nodiscard]] Milliseconds ownTime();

[[nodiscard]] Milliseconds threadCpuTime();
[[nodiscard]] Milliseconds processCpuTime();

} // namespace parvelo::benchmarks
