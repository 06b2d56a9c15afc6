/*
 * Puts metrics and stopped traces through the same filters and forwards those that pass, on the
 * caller's thread and in the order of the lists.
 */
#include "kits/reliability/metrics/MetricsProcessor.h"

#include <algorithm>
#include <utility>

namespace parvelo::reliability {

MetricsProcessor::MetricsProcessor(std::vector<std::shared_ptr<IMetricsFilter>> filters,
                                   std::vector<std::shared_ptr<IMetricsOutput>> outputs,
                                   std::vector<std::shared_ptr<TraceDelegate>> delegates)
    : m_filters(std::move(filters))
    , m_outputs(std::move(outputs))
    , m_delegates(std::move(delegates))
{
}

void MetricsProcessor::log(const BasicEvent& metric)
{
    if (!passes(metric))
        return;
    for (const auto& output : m_outputs)
        output->log(metric);
}

void MetricsProcessor::traceDidStop(const ITrace& trace, Seconds time)
{
    // A trace is judged by its event, so one set of filters covers both paths.
    if (!passes(trace.event()))
        return;
    for (const auto& delegate : m_delegates)
        delegate->traceDidStop(trace, time);
}

bool MetricsProcessor::passes(const BasicEvent& metric) const
{
    // With no filters everything passes. Otherwise the first refusal ends the check, and later
    // filters are not asked.
    return std::ranges::all_of(m_filters, [&](const auto& filter) { return filter->passes(metric); });
}

} // namespace parvelo::reliability
