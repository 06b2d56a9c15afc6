/*
 * Sends events through a client that the provider is asked for anew on each call. A null client
 * ends the call with a logged error, and that event is dropped. Otherwise the network type, if it
 * is tracked and known, is set as a user property before the event goes out.
 */
#include "kits/reliability/analytics/systems/AmplitudeAnalytics.h"

#include "kits/reliability/analytics/systems/AmplitudeAnalyticsError.h"
#include "kits/reliability/environment/NetworkTypeResolver.h"
#include "kits/reliability/logging/KitLogger.h"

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

AmplitudeAnalytics::AmplitudeAnalytics(AmplitudeAnalyticsConfiguration configuration, InstanceProvider instanceProvider)
    : m_configuration(std::move(configuration))
    , m_instanceProvider(std::move(instanceProvider))
{
}

void AmplitudeAnalytics::logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters)
{
    const auto client = m_instanceProvider(m_configuration);
    if (!client) {
        kitLogger()->logError(AmplitudeAnalyticsError(AmplitudeAnalyticsErrorCode::failedToResolveURL),
                              reliabilityKitTag);
        return;
    }

    if (m_configuration.trackNetworkType) {
        // An unknown type makes no `identify` call at all, rather than one with an empty name.
        if (const auto type = NetworkTypeResolver().connectionType())
            client->identify({{"network", networkName(*type)}});
    }
    // The dereference below needs a JSON object, so absent parameters become an empty set.
    const Json properties = parameters.value_or(AnalyticsParameters());
    client->logEvent(name, *properties.asObject());
}

} // namespace parvelo::reliability
