#pragma once

#include "kits/reliability/metrics/gauges/UsageCollector.h"

namespace parvelo::reliability {

/// A sample is the usage since the measurement before it, so the first measurement gives none.
class CPUUsageCollector final : public UsageCollector {
public:
    using UsageCollector::UsageCollector;

private:
    struct Reading {
        Seconds uptime;
        Seconds cpuTime;
    };

    [[nodiscard]] std::optional<std::int64_t> sample() override;
    [[nodiscard]] Json parameters(const UsageSummary& summary) const override;

    std::optional<Reading> m_lastReading;
};

} // namespace parvelo::reliability
