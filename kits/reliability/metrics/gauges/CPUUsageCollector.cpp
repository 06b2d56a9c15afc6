/*
 * Turns the growth of the process's processor time between two measurements into a percentage,
 * which the base class collects and summarises.
 */
#include "kits/reliability/metrics/gauges/CPUUsageCollector.h"

#include "platform/core/time/Clock.h"

#include <cmath>
#include <utility>

namespace parvelo::reliability {

std::optional<std::int64_t> CPUUsageCollector::sample()
{
    const Reading now{Clock::current()->uptime(), provider().cpuTime()};
    const auto before = std::exchange(m_lastReading, now);
    // A difference needs two readings, and equal uptimes would divide by zero.
    if (!before || now.uptime <= before->uptime)
        return std::nullopt;
    // 0.5 s of processor time over 2 s gives 25, and two cores kept busy give 200.
    return std::llround(100 * (now.cpuTime - before->cpuTime) / (now.uptime - before->uptime));
}

Json CPUUsageCollector::parameters(const UsageSummary& summary) const
{
    return CPUParameters{saturatedByte(provider().cpuCoresCount()), summary.min, summary.max, summary.avg,
                         summary.median};
}

} // namespace parvelo::reliability
