/*
 * Fills a `ThreeDSDeviceInfo` from the current device, the clock and the configured language, with
 * `ru` if none was given. Fields that it does not set, such as the colour depth, keep the struct's
 * defaults.
 */
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfoProvider.h"

#include "platform/core/Url.h"
#include "platform/core/WireName.h"
#include "platform/core/device/Device.h"
#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr int secondsPerMinute = 60;

} // namespace

ThreeDSDeviceInfoProvider::ThreeDSDeviceInfoProvider(std::optional<AcquiringSdkLanguage> language,
                                                     ThreeDSURLBuilder urlBuilder)
    : m_language(language.value_or(AcquiringSdkLanguage::ru))
    , m_urlBuilder(std::move(urlBuilder))
{
}

ThreeDSDeviceInfo ThreeDSDeviceInfoProvider::createDeviceInfo(const QString& threeDSCompInd) const
{
    const ScreenMetrics screen = Device::current()->screen();
    // The offset is that of the present moment, daylight saving included, and 10800 seconds become
    // 180 minutes. Size times scale gives pixels, and the cast drops a fraction: 411 at scale 2.5
    // is 1027.
    return {
        .threeDSCompInd = threeDSCompInd,
        .language = wireName(m_language),
        .timezone = Device::current()->timeZone().offsetFromUtc(Clock::current()->now()) / secondsPerMinute,
        .screenHeight = static_cast<int>(screen.size.height() * screen.scale),
        .screenWidth = static_cast<int>(screen.size.width() * screen.scale),
        .cresCallbackUrl = absoluteString(m_urlBuilder.url(ThreeDSPath::confirmationV2)),
    };
}

} // namespace parvelo::acquiring
