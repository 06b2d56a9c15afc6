#include "ParveloSDK/Services/Backend/Messages/BRKJuicyScoreValues.h"

#include "ParveloSDK/Services/Session/DeviceIDProvider.h"
#include "platform/core/device/Device.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

QString wholeHoursText(std::chrono::seconds offset)
{
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(offset).count();
    return (hours >= 0 ? "+" : "") + QString::number(hours);
}

} // namespace

BRKJuicyScoreValues BRKJuicyScoreValues::current(std::optional<QString> sessionId)
{
    const QDateTime now = Clock::current()->now();
    const QTimeZone zone = Device::current()->timeZone();
    return {
        .sessionId = std::move(sessionId),
        .timeLocal = formatDate(now, "dd.MM.yyyy HH:mm:ss", zone),
        .timeZone = wholeHoursText(std::chrono::seconds(zone.offsetFromUtc(now))),
        .deviceid = DeviceIDProvider().deviceId(),
    };
}

Json BRKJuicyScoreValues::toJson() const
{
    return Json::Object()
        .setIfPresent("session_id", sessionId)
        .set("time_local", timeLocal)
        .set("time_zone", timeZone)
        .setIfPresent("deviceid", deviceid);
}

} // namespace parvelo
