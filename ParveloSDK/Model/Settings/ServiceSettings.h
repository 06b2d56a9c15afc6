#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace parvelo {

/// A service that needs nothing but its address.
struct ServiceSettings {
    /// The SDK appends the service's own paths to it.
    QUrl baseUrl{};
};

/// The host of the partners' configurations and icons, and the links used while no configuration
/// has been downloaded.
struct ConfigurationSettings {
    /// The host's root, below which "/resources/sdk/" and "/icons/ios/" lie.
    QUrl baseUrl{};
    /// The contract, a PDF document.
    QUrl contractUrl{};
    /// Opens a chat with the support team.
    QUrl supportChatUrl{};
};

/// Public-key pinning of the servers.
struct PinningSettings {
    /// Serves the list of hosts and their pins; its path ends in "/v1", with no slash after it.
    QUrl pinsUrl{};
    /// The root, in PEM, that the pins service's own certificate must lead to.
    QString serviceRootCertificate{};
    /// Roots, in PEM, whose servers are accepted without a pin. Optional.
    QStringList trustedRootCertificates{};
    /// The path of a list of hosts and pins to use until one has been downloaded; the file must exist.
    std::optional<QString> fallbackPinsFile{};
};

/// Product analytics.
struct AnalyticsSettings {
    /// Where batches of events are posted.
    QUrl url{};
    QString apiKey{};
};

/// What the anti-fraud client is configured with; both values come from its vendor.
struct AntiFraudSettings {
    QString apiKey{};
    /// The regional domain label of the vendor's servers.
    QString domain{};
};

/// The acquiring service, which takes the first payment. Terminal keys come with each order.
struct AcquiringSettings {
    /// The service's root, without a path.
    QUrl baseUrl{};
    /// The acquiring kit's configuration host, without a path, of the same kind as the service. Its address must be
    /// one, but nothing is asked of it.
    QUrl configBaseUrl{};
};

/// App-based 3-D Secure.
struct ThreeDSecureSettings {
    /// The folder with the list of directory servers and their certificates; it must exist.
    QString certificatesFolder{};
};

} // namespace parvelo
