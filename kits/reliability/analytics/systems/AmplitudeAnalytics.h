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
    QString amplitudeKey;
    std::optional<QString> deviceId{};
    /// Sets the user property "network" before each event.
    bool trackNetworkType = false;
    bool useAdvertisingIdForDeviceId = false;
    /// Without a name, the default client is meant.
    std::optional<QString> amplitudeInstanceName{};
};

class AmplitudeAnalytics final : public IAnalyticsSystem {
public:
    /// Gives the client that a configuration names, set up with its key and device id; null if the service has no
    /// address.
    using InstanceProvider = std::function<std::shared_ptr<IAmplitudeInstance>(const AmplitudeAnalyticsConfiguration&)>;

    AmplitudeAnalytics(AmplitudeAnalyticsConfiguration configuration, InstanceProvider instanceProvider);

    [[nodiscard]] QString tag() const override { return "AmplitudeAnalytics"; }
    void logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters) override;

private:
    AmplitudeAnalyticsConfiguration m_configuration;
    InstanceProvider m_instanceProvider;
};

} // namespace parvelo::reliability
