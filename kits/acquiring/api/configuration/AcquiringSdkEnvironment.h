#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace parvelo::acquiring {

/// Which acquiring server is used, and where the deployment has it.
struct AcquiringSdkEnvironment {
    enum class Kind { test, prod };

    Kind kind = Kind::prod;
    /// A bare host name, which may carry a port.
    QString host;

    [[nodiscard]] static AcquiringSdkEnvironment test(QString host) { return {Kind::test, std::move(host)}; }
    [[nodiscard]] static AcquiringSdkEnvironment prod(QString host) { return {Kind::prod, std::move(host)}; }

    /// "https://<host>/", if that is an address.
    [[nodiscard]] std::optional<QUrl> baseURL() const;

    bool operator==(const AcquiringSdkEnvironment&) const = default;
};

} // namespace parvelo::acquiring
