/*
 * Samples the used memory in whole megabytes and reports the summary beside the device's memory in
 * whole gigabytes.
 */
#include "kits/reliability/metrics/gauges/RAMUsageCollector.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/metrics/gauges/GaugeErrors.h"

namespace parvelo::reliability {

namespace {

constexpr std::int64_t megabyte = 1024 * 1024;
constexpr std::int64_t gigabyte = 1024 * megabyte;

} // namespace

std::optional<std::int64_t> RAMUsageCollector::sample()
{
    const auto bytes = provider().usedRam();
    if (!bytes) {
        // A failed reading is left out of the summary instead of counting as zero.
        kitLogger()->logError(RAMUsageCollectorError(RAMUsageCollectorErrorCode::ramGaugeFailed), reliabilityKitTag);
        return std::nullopt;
    }
    return *bytes / megabyte;
}

Json RAMUsageCollector::parameters(const UsageSummary& summary) const
{
    // The division rounds down: 16,500,000,000 bytes are reported as 15. Anything above 255 is
    // reported as 255.
    return RAMParameters{saturatedByte(provider().deviceRam() / gigabyte), summary.min, summary.max, summary.avg,
                         summary.median};
}

} // namespace parvelo::reliability
