#include "kits/reliability/analytics/systems/AmplitudeAnalytics.h"

#include "kits/reliability/environment/NetworkTypeResolver.h"

#include <utility>

namespace parvelo::reliability {

namespace {

QString networkName(NetworkTypeResolver::ConnectionType type)
{
    using enum NetworkTypeResolver::ConnectionType;
    switch (type) {
    case edge: return "EDGE";
    case threeG: return "3G";
    case lte: return "LTE";
    case fiveG: return "5G";
    case wifi: return "Wi-Fi";
    }
    return {};
}

} // namespace

AmplitudeAnalytics::AmplitudeAnalytics(AmplitudeAnalyticsConfiguration configuration)
    : m_configuration(std::move(configuration))
{
}

void AmplitudeAnalytics::logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters)
{
    const auto client = m_configuration.instance(m_configuration.amplitudeInstanceName);
    if (m_configuration.trackNetworkType) {
        if (const auto type = NetworkTypeResolver().connectionType())
            client->identify({{"network", networkName(*type)}});
    }
    const Json properties = parameters.value_or(AnalyticsParameters());
    client->logEvent(name, *properties.asObject());
}

} // namespace parvelo::reliability
