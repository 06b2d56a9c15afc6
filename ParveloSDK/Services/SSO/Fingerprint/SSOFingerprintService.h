#pragma once

#include "ParveloSDK/Services/Networking/UserAgent.h"
#include "ParveloSDK/Services/SSO/Fingerprint/IConnectionTypeProvider.h"
#include "ParveloSDK/Services/SSO/Fingerprint/ISSOFingerprintService.h"
#include "ParveloSDK/Services/Session/IDeviceIDProvider.h"
#include "platform/core/Guarded.h"
#include "platform/core/device/Device.h"

#include <QString>
#include <QTimeZone>
#include <memory>
#include <optional>

namespace parvelo {

/// Describes the current `Device`, `DeviceIntegrity` and `HostApplication`. Create it on the main thread.
class SSOFingerprintService final : public ISSOFingerprintService {
public:
    SSOFingerprintService(std::shared_ptr<IUserAgentProvider> userAgentProvider,
                          std::shared_ptr<IDeviceIDProvider> deviceIdProvider,
                          std::shared_ptr<IConnectionTypeProvider> connectionTypeProvider);

    [[nodiscard]] QString fingerprint() const override;

private:
    [[nodiscard]] std::optional<QString> clientLanguage() const;
    [[nodiscard]] int minutesWestOfGmt() const;
    /// Only the main thread may ask the screen; other threads get what it last saw.
    [[nodiscard]] ScreenMetrics screenMetrics() const;

    std::shared_ptr<IUserAgentProvider> m_userAgentProvider;
    std::shared_ptr<IDeviceIDProvider> m_deviceIdProvider;
    std::shared_ptr<IConnectionTypeProvider> m_connectionTypeProvider;
    QTimeZone m_timeZone;
    QString m_localeIdentifier;
    mutable Guarded<ScreenMetrics> m_lastSeenScreen;
};

} // namespace parvelo
