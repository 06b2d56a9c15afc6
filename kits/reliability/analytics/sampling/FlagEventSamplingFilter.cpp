/*
 * Marks an event for sampling by a flag that the event carries in its own parameters, whatever its
 * name.
 */
#include "kits/reliability/analytics/sampling/FlagEventSamplingFilter.h"

namespace parvelo::reliability {

bool FlagEventSamplingFilter::isSampled(const QString&, const std::optional<AnalyticsParameters>& parameters) const
{
    const Json flag = Json(parameters)["samplingFlag"];
    return flag == Json(true) || flag == Json(1);
}

} // namespace parvelo::reliability
