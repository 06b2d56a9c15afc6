#pragma once

#include "ParveloSDK/Model/Partner/PartnerServerConfig.h"

#include <QString>
#include <optional>

namespace parvelo {

/// The last downloaded configuration, on disk. A host has one copy however many partners it has,
/// so a second file names the partner that the copy belongs to.
class ConfigFileCopy {
public:
    ConfigFileCopy(const QString& folder, QString partnerId);

    /// None if the copy is missing, damaged or another partner's.
    [[nodiscard]] std::optional<PartnerServerConfig> read() const;
    /// Best effort. An interruption never leaves half a copy, nor one under the wrong partner's name.
    void write(const PartnerServerConfig& config) const;

private:
    [[nodiscard]] bool isOwn() const;

    QString m_configPath;
    QString m_ownerPath;
    QString m_partnerId;
};

} // namespace parvelo
