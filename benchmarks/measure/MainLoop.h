#pragma once

#include <chrono>
#include <functional>

namespace parvelo::benchmarks {

/// Runs the main loop as an application does, asleep between events, until the condition holds. Throws if it never
/// does.
void runUntil(const std::function<bool()>& condition);

void runFor(std::chrono::milliseconds span);

} // namespace parvelo::benchmarks
