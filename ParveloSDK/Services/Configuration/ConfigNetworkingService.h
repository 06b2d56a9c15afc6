/*
 * Declares the loader that downloads a partner's configuration over HTTP, using a base address and
 * a networking service that it is given at construction.
 */
#pragma once

#include "ParveloSDK/Services/Configuration/IConfigNetworkingService.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"

#include <QUrl>
#include <memory>

namespace parvelo {

class ConfigNetworkingService final : public IConfigNetworkingService {
public:
    /// `baseUrl` is the root of the configuration host.
    ConfigNetworkingService(QUrl baseUrl, std::shared_ptr<INetworkingService> networkingService);

    void loadConfig(const QString& partnerId,
                    Completion<PartnerServerConfig, ConfigNetworkingServiceError> completion) override;

private:
    QUrl m_baseUrl;
    // Shared ownership keeps the networking service alive at least as long as this object.
    std::shared_ptr<INetworkingService> m_networkingService;
};

} // namespace parvelo
