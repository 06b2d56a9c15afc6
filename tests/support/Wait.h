#pragma once

#include <chrono>
#include <functional>

namespace parvelo::test {

/// Generous, because it only passes in full when a test fails.
inline constexpr std::chrono::seconds patience{60};

/// Runs the main loop until the condition holds. False when real time runs out first.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = patience);

/// Delivers what is already queued on the main loop, deferred deletions included.
void runMainLoop();

/// Runs the main loop until no queue has work left, waiting out the work of other threads and running what they hand
/// to the main queue meanwhile. False when real time runs out first.
[[nodiscard]] bool runUntilQueuesIdle(std::chrono::milliseconds limit = patience);

} // namespace parvelo::test
