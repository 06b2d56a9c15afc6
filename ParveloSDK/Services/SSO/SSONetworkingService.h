#pragma once

#include "ParveloSDK/Services/Configuration/IClientIdProvider.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "ParveloSDK/Services/Networking/UserAgent.h"
#include "ParveloSDK/Services/SSO/Fingerprint/ISSOFingerprintService.h"
#include "ParveloSDK/Services/SSO/ISSONetworkingService.h"
#include "ParveloSDK/Services/Session/IDeviceIDService.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"
#include "platform/core/Url.h"

#include <QUrl>
#include <memory>

namespace parvelo {

class SSONetworkingService final : public ISSONetworkingService {
public:
    static constexpr const char* vendor = sdkClientName;

    /// `baseUrl` is that of single sign-on, with its path "/auth".
    SSONetworkingService(QUrl baseUrl, std::shared_ptr<INetworkingService> networkingService,
                         std::shared_ptr<IDeviceIDService> deviceIdService,
                         std::shared_ptr<ISSOFingerprintService> fingerprintService,
                         std::shared_ptr<IClientIdProvider> configService,
                         std::shared_ptr<ISDKVersionService> sdkVersionService);

    void tokenByCode(const QString& code, const QString& codeVerifier, const std::vector<net::HttpCookie>& cookies,
                     TokenCompletion completion) override;
    void tokenByRefreshToken(const QString& refreshToken, TokenCompletion completion) override;

private:
    [[nodiscard]] net::HttpRequest makeRequest(const QString& clientId, const QueryItems& form) const;
    void send(net::HttpRequest request, TokenCompletion completion);

    QUrl m_baseUrl;
    std::shared_ptr<INetworkingService> m_networkingService;
    std::shared_ptr<IDeviceIDService> m_deviceIdService;
    std::shared_ptr<ISSOFingerprintService> m_fingerprintService;
    std::shared_ptr<IClientIdProvider> m_configService;
    std::shared_ptr<ISDKVersionService> m_sdkVersionService;
};

} // namespace parvelo
