#pragma once

#include "ParveloSDK/Model/Settings/ServiceSettings.h"
#include "ParveloSDK/Services/Pinning/IParveloSSLPinningServiceAssembly.h"
#include "ParveloSDK/Services/Pinning/PinsListWarning.h"
#include "ParveloSDK/Services/Session/ISDKVersionService.h"

#include <memory>

namespace parvelo {

/// Builds a purchase's pinning service, which hangs up on every server that fails its pins. While the assembly lives,
/// a pins list that cannot be downloaded or checked is told under "parvelo.sdk" with the setting at fault.
class ParveloSSLPinningServiceAssembly final : public IParveloSSLPinningServiceAssembly {
public:
    /// Where the user defaults keep the downloaded list.
    static constexpr char cachedHostsAndPinsDefaultsKey[] = "com.parvelo.sdk.cachedHostsAndPins";

    /// Every list must pin each of `pinnedServers`: one that leaves a server out would have it judged by the system's
    /// roots alone.
    ParveloSSLPinningServiceAssembly(PinningSettings settings, const QList<std::pair<QString, QUrl>>& pinnedServers,
                                     std::shared_ptr<ISDKVersionService> sdkVersionService);

    [[nodiscard]] std::shared_ptr<pinning::IHTTPPublicKeyPinningService> httpPublicKeyPinningService() override;

private:
    [[nodiscard]] std::shared_ptr<pinning::IHTTPPublicKeyPinningService> startService() const;

    const PinningSettings m_settings;
    const pinning::HostsAndPinsRules m_rules;
    const std::shared_ptr<ISDKVersionService> m_sdkVersionService;
    const std::shared_ptr<PinsListWarning> m_pinsListWarning;
    std::shared_ptr<pinning::IHTTPPublicKeyPinningService> m_httpPublicKeyPinningService;
};

} // namespace parvelo
