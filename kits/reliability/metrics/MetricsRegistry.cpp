/*
 * Distributes telemetry for the whole process. Events and new outputs travel through the serial
 * queue, which lets the output list do without a lock, whereas delegates and project parameters
 * are reached from callers' threads and are guarded. Stopped traces bypass the queue.
 */
#include "kits/reliability/metrics/MetricsRegistry.h"

#include <utility>

namespace parvelo::reliability {

const std::shared_ptr<MetricsRegistry>& MetricsRegistry::shared()
{
    // Never destroyed: background work may still record while the process ends.
    static const auto* const registry = new std::shared_ptr(std::make_shared<MetricsRegistry>());
    return *registry;
}

void MetricsRegistry::log(const BasicEvent& metric)
{
    // The task owns the registry and a copy of the metric, so both outlive the caller.
    m_queue.async([self = shared_from_this(), metric] { self->record(metric); });
}

void MetricsRegistry::traceDidStop(const ITrace& trace, Seconds time)
{
    for (const auto& delegate : m_delegates.get()) {
        delegate->traceDidStop(trace, time);
    }
}

void MetricsRegistry::addDelegate(std::shared_ptr<TraceDelegate> delegate)
{
    m_delegates.with([&](auto& delegates) { delegates.push_back(std::move(delegate)); });
}

void MetricsRegistry::addOutput(std::shared_ptr<IMetricsOutput> output)
{
    // Queued like the events, so the output misses those logged before this call and gets those
    // logged after it.
    m_queue.async([self = shared_from_this(), output = std::move(output)] { self->m_outputs.push_back(output); });
}

void MetricsRegistry::setProjectParameters(const QString& project, Json::Object parameters)
{
    // Replaces the project's earlier parameters as a whole; nothing is merged.
    m_projectParameters.with([&](auto& table) { table[project] = std::move(parameters); });
}

void MetricsRegistry::record(BasicEvent event)
{
    // The lookup happens when the event is recorded, not when it is logged, so parameters set in
    // between still count. For an unknown project the field becomes empty.
    if (event.requiresProjectParameters) {
        event.projectParameters = parametersOf(event.project);
    }
    for (const auto& output : m_outputs) {
        output->log(event);
    }
}

std::optional<Json::Object> MetricsRegistry::parametersOf(const QString& project) const
{
    return m_projectParameters.with([&](const auto& table) -> std::optional<Json::Object> {
        const auto found = table.find(project);
        return found == table.end() ? std::nullopt : std::optional(found->second);
    });
}

} // namespace parvelo::reliability
