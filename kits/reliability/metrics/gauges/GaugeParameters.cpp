#include "kits/reliability/metrics/gauges/GaugeParameters.h"

#include <algorithm>
#include <numeric>

namespace parvelo::reliability {

namespace {

UsageSummary readSummary(JsonReader& reader, const QString& figure)
{
    return {
        .min = reader.required<std::int64_t>("min" + figure),
        .max = reader.required<std::int64_t>("max" + figure),
        .avg = reader.required<std::int64_t>("avg" + figure),
        .median = reader.required<std::int64_t>("median" + figure),
    };
}

Json::Object summaryMembers(const UsageSummary& summary, const QString& figure)
{
    return {{"min" + figure, summary.min},
            {"max" + figure, summary.max},
            {"avg" + figure, summary.avg},
            {"median" + figure, summary.median}};
}

} // namespace

UsageSummary UsageSummary::of(std::vector<std::int64_t> samples)
{
    std::ranges::sort(samples);
    return {
        .min = samples.front(),
        .max = samples.back(),
        .avg = std::reduce(samples.begin(), samples.end()) / std::ssize(samples),
        .median = samples[samples.size() / 2],
    };
}

RAMParameters RAMParameters::fromJson(JsonReader& reader)
{
    return {reader.required<std::uint8_t>("deviceRamSize"), readSummary(reader, "RamUsed")};
}

Json::Object RAMParameters::toJson() const
{
    return Json::Object{{"deviceRamSize", deviceRamSize}}.setAll(summaryMembers(ramUsed, "RamUsed"));
}

CPUParameters CPUParameters::fromJson(JsonReader& reader)
{
    return {reader.required<std::uint8_t>("cpuCoresCount"), readSummary(reader, "CpuUsage")};
}

Json::Object CPUParameters::toJson() const
{
    return Json::Object{{"cpuCoresCount", cpuCoresCount}}.setAll(summaryMembers(cpuUsage, "CpuUsage"));
}

FSParameters FSParameters::fromJson(JsonReader& reader)
{
    return {reader.required<std::uint64_t>("filesSize"), reader.required<std::uint64_t>("appSize")};
}

Json::Object FSParameters::toJson() const
{
    return {{"filesSize", filesSize}, {"appSize", appSize}};
}

} // namespace parvelo::reliability
