#pragma once

#include <QString>

#include <optional>

namespace parvelo::reliability {

/// The facts about device and application that go with uploaded logs and statistics.
struct ReliabilityEnv {
    QString deviceId;
    std::optional<QString> newDeviceId;
    std::optional<QString> ssoId;
    std::optional<QString> userId;
    /// The name under which the servers know this client.
    QString platform = "ios";
    QString appVersion;
    QString origin;
    QString osVersion;
    QString model;

    /// Reads the versions and the model from the system.
    ReliabilityEnv(QString deviceId, std::optional<QString> newDeviceId, std::optional<QString> ssoId,
                   std::optional<QString> userId, QString origin);
};

} // namespace parvelo::reliability
