/*
 * Offers an analytics system whose events end in an `IAnalyticsLogger` taken from its
 * configuration. A default configuration makes its own `AnalyticsLogger`, so the system works
 * without any setup.
 */
#pragma once

#include "kits/reliability/analytics/IAnalyticsSystem.h"
#include "kits/reliability/analytics/systems/AnalyticsLogger.h"

#include <memory>

namespace parvelo::reliability {

struct PrintAnalyticsConfiguration {
    std::shared_ptr<IAnalyticsLogger> logger = std::make_shared<AnalyticsLogger>();
};

/// Writes events into the log instead of sending them anywhere.
class PrintAnalytics final : public IAnalyticsSystem {
public:
    explicit PrintAnalytics(PrintAnalyticsConfiguration configuration = {});

    [[nodiscard]] QString tag() const override { return "PrintAnalytics"; }
    void logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters) override;

private:
    // Shared ownership: the logger lives at least as long as this system.
    std::shared_ptr<IAnalyticsLogger> m_logger;
};

} // namespace parvelo::reliability
