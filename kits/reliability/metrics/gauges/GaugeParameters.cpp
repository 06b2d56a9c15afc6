/*
 * Condenses samples into a summary and converts the three gauge records to and from JSON. Each
 * toJson writes the same keys that the matching fromJson requires, so a key must change in both
 * places.
 */
#include "kits/reliability/metrics/gauges/GaugeParameters.h"

#include <algorithm>
#include <numeric>

namespace parvelo::reliability {

// The vector is taken by value, so sorting leaves the caller's order alone. An empty one would
// break front() and divide by zero.
UsageSummary UsageSummary::of(std::vector<std::int64_t> samples)
{
    // Sorting puts the least and greatest samples at the ends and the median in the middle.
    std::ranges::sort(samples);
    // Samples 4, 1, 3, 2 give min 1, max 4, median 3 (index 2 of the sorted four) and avg 2, as 10
    // / 4 drops its fraction.
    return {
        .min = samples.front(),
        .max = samples.back(),
        .avg = std::reduce(samples.begin(), samples.end()) / std::ssize(samples),
        .median = samples[samples.size() / 2],
    };
}

RAMParameters RAMParameters::fromJson(JsonReader& reader)
{
    return {
        .deviceRamSize = reader.required<std::uint8_t>("deviceRamSize"),
        .minRamUsed = reader.required<std::int64_t>("minRamUsed"),
        .maxRamUsed = reader.required<std::int64_t>("maxRamUsed"),
        .avgRamUsed = reader.required<std::int64_t>("avgRamUsed"),
        .medianRamUsed = reader.required<std::int64_t>("medianRamUsed"),
    };
}

Json::Object RAMParameters::toJson() const
{
    return {
        {"deviceRamSize", deviceRamSize}, {"minRamUsed", minRamUsed},       {"maxRamUsed", maxRamUsed},
        {"avgRamUsed", avgRamUsed},       {"medianRamUsed", medianRamUsed},
    };
}

CPUParameters CPUParameters::fromJson(JsonReader& reader)
{
    return {
        .cpuCoresCount = reader.required<std::uint8_t>("cpuCoresCount"),
        .minCpuUsage = reader.required<std::int64_t>("minCpuUsage"),
        .maxCpuUsage = reader.required<std::int64_t>("maxCpuUsage"),
        .avgCpuUsage = reader.required<std::int64_t>("avgCpuUsage"),
        .medianCpuUsage = reader.required<std::int64_t>("medianCpuUsage"),
    };
}

Json::Object CPUParameters::toJson() const
{
    return {
        {"cpuCoresCount", cpuCoresCount}, {"minCpuUsage", minCpuUsage},       {"maxCpuUsage", maxCpuUsage},
        {"avgCpuUsage", avgCpuUsage},     {"medianCpuUsage", medianCpuUsage},
    };
}

FSParameters FSParameters::fromJson(JsonReader& reader)
{
    // The values fill the fields by position, so their order must follow the struct's declaration.
    return {reader.required<std::uint64_t>("filesSize"), reader.required<std::uint64_t>("appSize")};
}

Json::Object FSParameters::toJson() const
{
    return {{"filesSize", filesSize}, {"appSize", appSize}};
}

} // namespace parvelo::reliability
