/*
 * Wraps the parameters in a telemetry event under the metric's name and hands it to the output.
 */
#include "kits/reliability/metrics/gauges/GaugeSetup.h"

#include "kits/reliability/logging/KitLogger.h"

#include <utility>

namespace parvelo::reliability {

void GaugeSetup::report(Json parameters) const
{
    output->log(BasicEvent::telemetry(metricName, reliabilityKitTag, std::move(parameters)));
}

} // namespace parvelo::reliability
