#include "ParveloSDK/Services/Pinning/ParveloSSLPinningServiceAssembly.h"

#include "kits/pinning/HPKPServiceAssembly.h"

#include <utility>

namespace parvelo {

ParveloSSLPinningServiceAssembly::ParveloSSLPinningServiceAssembly(
    PinningSettings settings, const QList<std::pair<QString, QUrl>>& pinnedServers,
    std::shared_ptr<ISDKVersionService> sdkVersionService)
    : m_settings(std::move(settings))
    , m_rules(pinning::HostsAndPinsRules::pinning(pinnedServers))
    , m_sdkVersionService(std::move(sdkVersionService))
    , m_pinsListWarning(std::make_shared<PinsListWarning>(m_settings))
{
}

std::shared_ptr<pinning::IHTTPPublicKeyPinningService> ParveloSSLPinningServiceAssembly::httpPublicKeyPinningService()
{
    if (!m_httpPublicKeyPinningService) {
        m_httpPublicKeyPinningService = startService();
    }
    return m_httpPublicKeyPinningService;
}

std::shared_ptr<pinning::IHTTPPublicKeyPinningService> ParveloSSLPinningServiceAssembly::startService() const
{
    const pinning::HPKPResources resources{
        .serviceRootCertificate = m_settings.serviceRootCertificate,
        .trustedRootCertificates = m_settings.trustedRootCertificates,
        .fallbackListPath = m_settings.fallbackPinsFile,
    };
    const auto service = pinning::HPKPServiceAssembly::build({
        .hostAndPinsURL = m_settings.pinsUrl,
        .untrustedConnectionPolicy = pinning::untrusted::Break{},
        .cachedHostsAndPinsDefaultsKey = cachedHostsAndPinsDefaultsKey,
        .appParameters = {.version = m_sdkVersionService->sdkVersion(),
                          .origin = "bnpl_sdk_ios",
                          .name = "parvelo_sdk"},
        .isEnabledSecTrustListValidator = true,
        .resources = resources,
        .hostsAndPinsRules = m_rules,
    });
    service->setDelegate(m_pinsListWarning);
    service->makePinWarden();
    service->requestHostsAndPins([service] { service->makePinWarden(); });
    return service;
}

} // namespace parvelo
