#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"
#include "kits/reliability/metrics/gauges/ResourcesUsageProvider.h"

#include <memory>

namespace parvelo::reliability {

/// Where a collector takes its figures from, and where and under which name it reports them.
struct GaugeSetup {
    QString metricName;
    std::shared_ptr<IMetricsOutput> output;
    std::shared_ptr<IResourcesUsageProvider> resourcesUsageProvider;

    void report(Json parameters) const;
};

} // namespace parvelo::reliability
