#pragma once

#include "kits/reliability/analytics/IAnalyticsSystem.h"

#include <functional>

namespace parvelo::reliability {

/// What the system needs of a client of the product-analytics service.
class IAmplitudeInstance {
public:
    virtual ~IAmplitudeInstance() = default;

    virtual void identify(const Json::Object& userProperties) = 0;
    virtual void logEvent(const QString& name, const Json::Object& properties) = 0;
};

struct AmplitudeAnalyticsConfiguration {
    /// Gives the client of that name; without a name, the default one.
    std::function<std::shared_ptr<IAmplitudeInstance>(const std::optional<QString>& name)> instance;
    std::optional<QString> amplitudeInstanceName;
    /// Sets the user property "network" before each event.
    bool trackNetworkType = false;
};

class AmplitudeAnalytics final : public IAnalyticsSystem {
public:
    explicit AmplitudeAnalytics(AmplitudeAnalyticsConfiguration configuration);

    [[nodiscard]] QString tag() const override { return "AmplitudeAnalytics"; }
    void logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters) override;

private:
    AmplitudeAnalyticsConfiguration m_configuration;
};

} // namespace parvelo::reliability
