#pragma once

#include "kits/reliability/analytics/AnyMetric.h"
#include "kits/reliability/analytics/BasicEvent.h"
#include "kits/reliability/environment/ReliabilityEnv.h"
#include "platform/core/Result.h"

#include <cstdint>

namespace parvelo::reliability {

/// What the statistics service groups the events of one run by.
struct MetricsSession {
    QString id;
    /// Milliseconds since 1970.
    std::int64_t startTime = 0;

    /// Begins at its first use.
    [[nodiscard]] static const MetricsSession& ofProcess();

    /// Fails when the event has project parameters and its own are no object to merge them into.
    [[nodiscard]] Result<AnyMetric> metric(const BasicEvent& event, std::int64_t sequence,
                                           const ReliabilityEnv& environment) const;
};

} // namespace parvelo::reliability
