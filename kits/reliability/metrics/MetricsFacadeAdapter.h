#pragma once

#include "kits/reliability/metrics/MetricsRegistry.h"

namespace parvelo::reliability {

/// Stands for the process's registry where an output is asked for, without making it before the first metric.
class MetricsFacadeAdapter final : public IMetricsOutput {
public:
    void log(const BasicEvent& metric) override { MetricsRegistry::shared()->log(metric); }
};

} // namespace parvelo::reliability
