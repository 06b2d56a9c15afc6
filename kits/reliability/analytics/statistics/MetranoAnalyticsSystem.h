/*
 * Lets the statistics service be listed, tagged and sampled like any other system, while its
 * events take another route. Whoever holds the system takes the service from it and logs
 * BasicEvents there.
 */
#pragma once

#include "kits/reliability/analytics/IAnalyticsSystem.h"
#include "kits/reliability/analytics/statistics/MetranoEventsService.h"

#include <utility>

namespace parvelo::reliability {

/// The statistics service's place among the facade's systems. Events reach it only through `service()`.
class MetranoAnalyticsSystem final : public IAnalyticsSystem {
public:
    MetranoAnalyticsSystem(std::shared_ptr<MetranoEventsService> service, bool isTrackingSystem)
        : m_service(std::move(service))
        , m_isTrackingSystem(isTrackingSystem)
    {
    }

    // Sampling percentages are keyed by this text, so all instances share one percentage.
    [[nodiscard]] QString tag() const override { return "MetranoAnalyticsSystem"; }
    [[nodiscard]] bool isTrackingSystem() const override { return m_isTrackingSystem; }
    // Drops what the facade sends, as a name with loose parameters is not the BasicEvent that the
    // service takes.
    void logEvent(const QString&, const std::optional<AnalyticsParameters>&) override {}

    [[nodiscard]] const std::shared_ptr<MetranoEventsService>& service() const { return m_service; }

private:
    std::shared_ptr<MetranoEventsService> m_service;
    bool m_isTrackingSystem;
};

} // namespace parvelo::reliability
