#pragma once

#include "ParveloSDK/Services/Configuration/IConfigStorage.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "platform/core/Guarded.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

/// One flow's cache of its partner's configuration, backed by the file copy.
class ConfigStorage final : public IConfigStorage {
public:
    ConfigStorage(QString partnerId, std::shared_ptr<ILoggingService> loggingService);

    [[nodiscard]] std::optional<PartnerServerConfig> config() override;
    void setConfig(const PartnerServerConfig& config) override;

    /// Reads the file copy and leaves the cache alone.
    [[nodiscard]] std::optional<PartnerServerConfig> loadConfigFromFileSystem() const;

private:
    QString m_partnerId;
    std::shared_ptr<ILoggingService> m_loggingService;
    Guarded<std::optional<PartnerServerConfig>> m_config;
};

} // namespace parvelo
