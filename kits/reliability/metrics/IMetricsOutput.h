#pragma once

#include "kits/reliability/analytics/BasicEvent.h"

namespace parvelo::reliability {

/// A destination of telemetry events.
class IMetricsOutput {
public:
    virtual ~IMetricsOutput() = default;

    virtual void log(const BasicEvent& metric) = 0;
};

} // namespace parvelo::reliability
