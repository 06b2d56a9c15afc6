#pragma once

#include "kits/reliability/metrics/gauges/UsageCollector.h"

namespace parvelo::reliability {

/// Samples the process's resident memory, in megabytes.
class RAMUsageCollector final : public UsageCollector {
public:
    using UsageCollector::UsageCollector;

private:
    [[nodiscard]] std::optional<std::int64_t> sample() override;
    [[nodiscard]] Json parameters(const UsageSummary& summary) const override;
};

} // namespace parvelo::reliability
