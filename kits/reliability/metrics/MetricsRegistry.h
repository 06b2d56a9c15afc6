#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"
#include "kits/reliability/metrics/InMemoryMetricsStorage.h"
#include "kits/reliability/metrics/traces/TraceDelegate.h"
#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace parvelo::reliability {

/// Records telemetry events from any thread, and hands them to its outputs on its own queue, in order.
/// Its first output is an in-memory storage. Must be owned by a `shared_ptr`.
class MetricsRegistry final : public IMetricsOutput,
                              public TraceDelegate,
                              public std::enable_shared_from_this<MetricsRegistry> {
public:
    /// The registry of the process.
    [[nodiscard]] static const std::shared_ptr<MetricsRegistry>& shared();

    void log(const BasicEvent& metric) override;
    /// Tells the delegates at once, on the caller's thread.
    void traceDidStop(const ITrace& trace, Seconds time) override;

    /// The output receives the events recorded from now on.
    void addOutput(std::shared_ptr<IMetricsOutput> output);
    void addDelegate(std::shared_ptr<TraceDelegate> delegate);
    /// For the project's events that require them.
    void setProjectParameters(const QString& project, Json::Object parameters);

    [[nodiscard]] const InMemoryMetricsStorage& storage() const { return *m_storage; }

private:
    void record(BasicEvent event);
    [[nodiscard]] std::optional<Json::Object> parametersOf(const QString& project) const;

    const DispatchQueue m_queue = DispatchQueue::serial("com.brenmar.reliabilityKit.metrics");
    const std::shared_ptr<InMemoryMetricsStorage> m_storage = std::make_shared<InMemoryMetricsStorage>();
    Guarded<std::map<QString, Json::Object>> m_projectParameters;
    Guarded<std::vector<std::shared_ptr<TraceDelegate>>> m_delegates;
    /// Touched only on the queue.
    std::vector<std::shared_ptr<IMetricsOutput>> m_outputs{m_storage};
};

} // namespace parvelo::reliability
