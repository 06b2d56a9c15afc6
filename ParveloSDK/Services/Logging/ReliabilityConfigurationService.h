#pragma once

#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "ParveloSDK/Services/Logging/IReliabilityConfigurationService.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "kits/reliability/environment/ReliabilityEnv.h"
#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "kits/reliability/logging/upload/IVeskParametersProvider.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

/// Connects the shared logger to the log-collection service, and tells each upload who sends it. Without settings
/// nothing is stored or uploaded. Own it through a `shared_ptr`; the logger keeps it until it is reset.
class ReliabilityConfigurationService final : public IReliabilityConfigurationService,
                                              public reliability::IVeskParametersProvider,
                                              public std::enable_shared_from_this<ReliabilityConfigurationService> {
public:
    ReliabilityConfigurationService(std::optional<ServiceSettings> logUpload,
                                    std::shared_ptr<ISSOCredentialStorage> ssoCredentialsStorage,
                                    std::shared_ptr<INetworkingService> networkingService);

    /// Read anew each time, so that entries sent after a sign-in name the customer.
    [[nodiscard]] reliability::ReliabilityEnv env() const;

    void setup() override;
    void getParameters(std::function<void(reliability::VeskClientParameters)> completion) override;

private:
    [[nodiscard]] std::shared_ptr<reliability::ILogOutput> makeVeskOutput(const QUrl& baseUrl);

    const std::optional<ServiceSettings> m_logUpload;
    const std::shared_ptr<ISSOCredentialStorage> m_ssoCredentialsStorage;
    const std::shared_ptr<INetworkingService> m_networkingService;
};

} // namespace parvelo
