#include "ParveloSDK/Services/SSO/Fingerprint/SSOFingerprintService.h"

#include "platform/core/device/Device.h"
#include "platform/core/device/DeviceIntegrity.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/json/Json.h"
#include "platform/core/time/Clock.h"

namespace parvelo {

namespace {

constexpr int secondsPerMinute = 60;

/// "ru" of "ru-RU" or "ru_RU".
std::optional<QString> languageCode(const QString& identifier)
{
    const QString code = identifier.section(u'-', 0, 0).section(u'_', 0, 0);
    return code.isEmpty() ? std::nullopt : std::optional(code);
}

QString connectionName(ConnectionType type)
{
    if (type == ConnectionType::notReachable) {
        return "Unknown";
    }
    return type == ConnectionType::wifi ? "WiFi" : "Cellular";
}

} // namespace

SSOFingerprintService::SSOFingerprintService(std::shared_ptr<IUserAgentProvider> userAgentProvider,
                                             std::shared_ptr<IDeviceIDProvider> deviceIdProvider,
                                             std::shared_ptr<IConnectionTypeProvider> connectionTypeProvider)
    : m_userAgentProvider(std::move(userAgentProvider))
    , m_deviceIdProvider(std::move(deviceIdProvider))
    , m_connectionTypeProvider(std::move(connectionTypeProvider))
    , m_timeZone(Device::current()->timeZone())
    , m_localeIdentifier(Device::current()->localeIdentifier())
    , m_lastSeenScreen(Device::current()->screen())
{
}

QString SSOFingerprintService::fingerprint() const
{
    const auto& device = Device::current();
    const auto& integrity = DeviceIntegrity::current();
    const ScreenMetrics screen = screenMetrics();
    // The server expects these very types: the flags are a text, two numbers and two booleans,
    // and "screenDpi" is the scale factor.
    Json::Object description{
        {"clientTimezone", minutesWestOfGmt()},
        {"mobileDeviceModel", device->machine()},
        {"mobileDeviceOs", device->systemName()},
        {"mobileDeviceOsVersion", device->systemVersion()},
        {"screenDpi", static_cast<int>(screen.scale)},
        {"screenWidth", screen.size.width()},
        {"screenHeight", screen.size.height()},
        {"userAgent", m_userAgentProvider->userAgentString()},
        {"connectionType", connectionName(m_connectionTypeProvider->connectionType())},
        {"root_flag", integrity->isJailbroken() ? "true" : "false"},
        {"debug", integrity->isDebuggerAttached() ? 1 : 0},
        {"emulator", integrity->isEmulator() ? 1 : 0},
        {"auto", false},
        {"autologinOn", false},
    };
    description.setIfPresent("appVersion", HostApplication::current()->version());
    description.setIfPresent("clientLanguage", clientLanguage());
    description.setIfPresent("mobileDeviceId", m_deviceIdProvider->deviceId());
    return QString::fromUtf8(Json(description).serialize({.pretty = true}));
}

std::optional<QString> SSOFingerprintService::clientLanguage() const
{
    const auto preferred = languageCode(Device::current()->preferredLanguages().value(0));
    return preferred ? preferred : languageCode(m_localeIdentifier);
}

ScreenMetrics SSOFingerprintService::screenMetrics() const
{
    if (isMainThread()) {
        m_lastSeenScreen.set(Device::current()->screen());
    }
    return m_lastSeenScreen.get();
}

int SSOFingerprintService::minutesWestOfGmt() const
{
    return -m_timeZone.offsetFromUtc(Clock::current()->now()) / secondsPerMinute;
}

} // namespace parvelo
