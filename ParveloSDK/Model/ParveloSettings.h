#pragma once

#include "ParveloSDK/Model/Settings/ParveloSettingsError.h"
#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "platform/core/Result.h"
#include "platform/core/time/Seconds.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace parvelo {

/// The addresses, keys and certificates of your deployment. The SDK has none built in.
///
/// Fill it in code, or load a JSON object whose members are named like the fields:
///
///     {"backend": {"baseUrl": "https://orders.example.com"}, "sso": {"baseUrl": ...}, ...}
///
/// Addresses are https, never http, and may carry a port. An optional service that is left out is switched off.
struct ParveloSettings {
    /// The order backend's root, without a path.
    ServiceSettings backend{};
    /// Single sign-on; its path ends in "/auth".
    ServiceSettings sso{};
    ConfigurationSettings configuration{};
    PinningSettings pinning{};
    AcquiringSettings acquiring{};
    std::optional<ThreeDSecureSettings> threeDSecure{};
    /// The root below which "front-logs/logs" collects the SDK's logs.
    std::optional<ServiceSettings> logUpload{};
    std::optional<AnalyticsSettings> analytics{};
    /// Suggests names and e-mail domains while the customer types.
    std::optional<ServiceSettings> suggestions{};
    std::optional<AntiFraudSettings> antiFraud{};
    /// How long one request to a service may take in all, redirects included, before it fails as timed out and the
    /// customer is offered a way on. In the file, a number of seconds, from `shortestRequestTimeout` to
    /// `longestRequestTimeout`.
    Seconds requestTimeout{40};

    /// Below it a request fails before most servers could answer it.
    static constexpr Seconds shortestRequestTimeout{1};
    /// The look at a payment whose outcome is unknown ends within two minutes, its last request included; beyond this
    /// a request that hangs would leave it a single look.
    static constexpr Seconds longestRequestTimeout{60};

    /// A settings file larger than this is refused before it is read.
    static constexpr qint64 maxFileSize = 1 << 20;

    /// Reads and validates a JSON file. It warns, under the logging category "parvelo.sdk", of each member that it
    /// does not know, which it ignores, of a member given twice, which it reads where it comes first, of a file without
    /// analytics, and of one without "acquiring.configBaseUrl", for which it takes "acquiring.baseUrl".
    [[nodiscard]] static Result<ParveloSettings, ParveloSettingsError> load(const QString& path);
    /// Reads and validates a JSON text, and warns as `load` does.
    [[nodiscard]] static Result<ParveloSettings, ParveloSettingsError> parse(const QByteArray& json);

    /// The servers that the SDK reaches over pinned connections, which every list of hosts and pins must pin: the
    /// backend, sign-on, the configuration and the contract, the acquirer and its configuration, and the log upload
    /// and the suggestions where they are given, each after the name of its setting.
    [[nodiscard]] QList<std::pair<QString, QUrl>> pinnedServers() const;

    /// Names the first field that is missing or malformed.
    [[nodiscard]] Result<void, ParveloSettingsError> validate() const;
};

} // namespace parvelo
