/*
 * Implements two ways of marking an event for sampling: by its name, or by a flag among its
 * parameters.
 */
#include "kits/reliability/analytics/sampling/EventSamplingFilter.h"

#include <utility>

namespace parvelo::reliability {

EventNameSamplingFilter::EventNameSamplingFilter(std::set<QString> events)
    : m_events(std::move(events))
{
}

bool EventNameSamplingFilter::isSampled(const QString& name, const std::optional<AnalyticsParameters>&) const
{
    return m_events.contains(name);
}

bool FlagEventSamplingFilter::isSampled(const QString&, const std::optional<AnalyticsParameters>& parameters) const
{
    const Json flag = Json(parameters)["samplingFlag"];
    // The flag may be given as a boolean or as a number; a value equal to neither leaves the event
    // unmarked.
    return flag == Json(true) || flag == Json(1);
}

} // namespace parvelo::reliability
