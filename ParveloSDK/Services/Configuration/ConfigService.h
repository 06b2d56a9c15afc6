#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "ParveloSDK/Model/ParveloSettings.h"
#include "ParveloSDK/Services/Configuration/IConfigNetworkingService.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Services/Configuration/IConfigStorage.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

/// Downloads the partner's configuration, and falls back on the copy of the last one, which it says on the console,
/// naming the cause and the setting that leads to it. Must be owned by a `std::shared_ptr`.
class ConfigService final : public IConfigService, public std::enable_shared_from_this<ConfigService> {
public:
    ConfigService(std::shared_ptr<IConfigNetworkingService> networkingService,
                  std::shared_ptr<IConfigStorage> configStorage, const ParveloPaymentConfiguration& globalConfig,
                  std::shared_ptr<IDemoFlowService> demoFlowService, std::shared_ptr<ILoggingService> loggingService,
                  DefaultConfig defaultConfig, ParveloSettings settings);

    [[nodiscard]] QString clientId() const override;
    [[nodiscard]] const DefaultConfig& defaultConfig() const override { return m_defaultConfig; }
    void loadConfig(Completion<PartnerServerConfig, ConfigServiceError> completion) override;

private:
    /// Logs the failure and looks for an earlier configuration, whose use it tells.
    [[nodiscard]] std::optional<PartnerServerConfig> recoverFrom(const ConfigServiceError& error);

    std::shared_ptr<IConfigNetworkingService> m_networkingService;
    std::shared_ptr<IConfigStorage> m_configStorage;
    QString m_partnerId;
    std::shared_ptr<IDemoFlowService> m_demoFlowService;
    std::shared_ptr<ILoggingService> m_loggingService;
    DefaultConfig m_defaultConfig;
    ParveloSettings m_settings;
};

} // namespace parvelo
