#pragma once

#include "platform/core/json/JsonReader.h"

#include <cstdint>
#include <vector>

namespace parvelo::reliability {

/// The figures of the samples between two reports.
struct UsageSummary {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t avg = 0;
    std::int64_t median = 0;

    /// There must be a sample. Of two middle samples the greater is the median.
    [[nodiscard]] static UsageSummary of(std::vector<std::int64_t> samples);
};

struct RAMParameters {
    /// Gigabytes.
    std::uint8_t deviceRamSize = 0;
    /// The four figures are megabytes.
    std::int64_t minRamUsed = 0;
    std::int64_t maxRamUsed = 0;
    std::int64_t avgRamUsed = 0;
    std::int64_t medianRamUsed = 0;

    [[nodiscard]] static RAMParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

struct CPUParameters {
    std::uint8_t cpuCoresCount = 0;
    /// The four figures are percent of one core.
    std::int64_t minCpuUsage = 0;
    std::int64_t maxCpuUsage = 0;
    std::int64_t avgCpuUsage = 0;
    std::int64_t medianCpuUsage = 0;

    [[nodiscard]] static CPUParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

/// Bytes.
struct FSParameters {
    std::uint64_t filesSize = 0;
    std::uint64_t appSize = 0;

    [[nodiscard]] static FSParameters fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
};

} // namespace parvelo::reliability
