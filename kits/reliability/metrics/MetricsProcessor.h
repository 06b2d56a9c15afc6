/*
 * Places a set of filters in front of two kinds of receiver: metrics go to the outputs, stopped
 * traces to the delegates. It is itself an output and a delegate, so it can stand wherever either
 * is expected.
 */
#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"
#include "kits/reliability/metrics/MetricsFilter.h"
#include "kits/reliability/metrics/traces/TraceDelegate.h"

#include <memory>
#include <vector>

namespace parvelo::reliability {

/// Hands on the metrics and the stopped traces that pass all of its filters.
class MetricsProcessor final : public IMetricsOutput, public TraceDelegate {
public:
    MetricsProcessor(std::vector<std::shared_ptr<IMetricsFilter>> filters,
                     std::vector<std::shared_ptr<IMetricsOutput>> outputs,
                     std::vector<std::shared_ptr<TraceDelegate>> delegates);

    void log(const BasicEvent& metric) override;
    void traceDidStop(const ITrace& trace, Seconds time) override;

private:
    [[nodiscard]] bool passes(const BasicEvent& metric) const;

    // The three lists are filled by the constructor and not changed afterwards. Their pointers
    // must not be null, since each is called without a check.
    std::vector<std::shared_ptr<IMetricsFilter>> m_filters;
    std::vector<std::shared_ptr<IMetricsOutput>> m_outputs;
    std::vector<std::shared_ptr<TraceDelegate>> m_delegates;
};

} // namespace parvelo::reliability
