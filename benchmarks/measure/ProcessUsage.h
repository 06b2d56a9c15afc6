#pragma once

namespace parvelo::benchmarks {

[[nodiscard]] double residentMegabytes();
/// The most resident memory since the last `resetPeakResident()`, or since the start.
[[nodiscard]] double peakResidentMegabytes();
void resetPeakResident();
/// What the program has allocated and not freed, without what the allocator keeps for later.
[[nodiscard]] double heapMegabytes();
[[nodiscard]] int threadCount();
[[nodiscard]] int descriptorCount();

/// How often any thread has gone to sleep so far, which it does once after each wake-up.
[[nodiscard]] long sleepCount();

/// The engine is loaded with the program, but has no thread until it starts.
[[nodiscard]] bool isWebEngineRunning();

} // namespace parvelo::benchmarks
