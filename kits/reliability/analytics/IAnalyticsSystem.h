#pragma once

#include "kits/reliability/analytics/AnalyticsParameter.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace parvelo::reliability {

/// What the facade and every system have in common.
class IAnalyticsCommon {
public:
    virtual ~IAnalyticsCommon() = default;

    virtual void logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters) = 0;
};

/// One destination of the facade's events. It is called on the facade's queue.
class IAnalyticsSystem : public IAnalyticsCommon {
public:
    /// The name of the system's type, by which the sampling tells systems apart.
    [[nodiscard]] virtual QString tag() const = 0;
    /// A tracking system takes no ordinary events.
    [[nodiscard]] virtual bool isTrackingSystem() const { return false; }

    /// The facade that owns the system, while it lives.
    [[nodiscard]] std::shared_ptr<IAnalyticsCommon> analytics() const { return m_analytics.lock(); }
    void setAnalytics(std::weak_ptr<IAnalyticsCommon> analytics) { m_analytics = std::move(analytics); }

private:
    std::weak_ptr<IAnalyticsCommon> m_analytics;
};

} // namespace parvelo::reliability
