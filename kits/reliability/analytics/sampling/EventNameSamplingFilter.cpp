/*
 * Marks an event for sampling by looking its name up in a fixed set; the event's parameters play
 * no part.
 */
#include "kits/reliability/analytics/sampling/EventNameSamplingFilter.h"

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

} // namespace parvelo::reliability
