/*
 * Adapts the statistics service to the metrics output interface, passing each metric on unchanged.
 * The service only queues the work, so `log` returns without waiting for the metric to be stored.
 */
#pragma once

#include "kits/reliability/analytics/statistics/MetranoEventsService.h"
#include "kits/reliability/metrics/IMetricsOutput.h"

#include <memory>
#include <utility>

namespace parvelo::reliability {

/// Feeds metrics into the statistics service.
class MetranoMetricsOutput final : public IMetricsOutput {
public:
    explicit MetranoMetricsOutput(std::shared_ptr<MetranoEventsService> service)
        : m_service(std::move(service))
    {
    }

    void log(const BasicEvent& metric) override { m_service->log(metric); }

private:
    std::shared_ptr<MetranoEventsService> m_service;
};

} // namespace parvelo::reliability
