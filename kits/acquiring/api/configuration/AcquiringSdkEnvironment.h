#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace parvelo::acquiring {

/// The acquiring kit's configuration host. The core builds its address, which must be one, but sends nothing there.
struct ConfigSdkEnvironment {
    /// A bare host name, which may carry a port; taken as it is given.
    QString rawValue;

    /// "https://<host>/", if that is an address.
    [[nodiscard]] std::optional<QUrl> baseURL() const;

    bool operator==(const ConfigSdkEnvironment&) const = default;
};

/// Which acquiring server is used, and where the deployment has it and the configuration host that goes with it. The
/// two hosts always belong to the same kind, test or production.
struct AcquiringSdkEnvironment {
    enum class Kind { test, prod };

    Kind kind = Kind::prod;
    /// A bare host name, which may carry a port.
    QString host;
    /// The configuration host of the same kind, as bare.
    QString configHost;

    [[nodiscard]] static AcquiringSdkEnvironment test(QString host, QString configHost)
    {
        return {Kind::test, std::move(host), std::move(configHost)};
    }
    [[nodiscard]] static AcquiringSdkEnvironment prod(QString host, QString configHost)
    {
        return {Kind::prod, std::move(host), std::move(configHost)};
    }

    /// "https://<host>/", if that is an address.
    [[nodiscard]] std::optional<QUrl> baseURL() const;
    [[nodiscard]] ConfigSdkEnvironment configEnvironment() const { return {configHost}; }

    bool operator==(const AcquiringSdkEnvironment&) const = default;
};

} // namespace parvelo::acquiring
