/*
 * Fills the environment from two sources: the caller gives the identifiers and the origin, the
 * current application and device give the rest. These are read once, at construction, and an
 * application without a version is recorded as "unknown".
 */
#include "kits/reliability/environment/ReliabilityEnv.h"

#include "platform/core/device/Device.h"
#include "platform/core/device/HostApplication.h"

#include <utility>

namespace parvelo::reliability {

ReliabilityEnv::ReliabilityEnv(QString deviceId, std::optional<QString> newDeviceId, std::optional<QString> ssoId,
                               std::optional<QString> userId, QString origin)
    : deviceId(std::move(deviceId))
    , newDeviceId(std::move(newDeviceId))
    , ssoId(std::move(ssoId))
    , userId(std::move(userId))
    , appVersion(HostApplication::current()->version().value_or("unknown"))
    , origin(std::move(origin))
    , osVersion(Device::current()->systemVersion())
    , model(Device::current()->machine())
{
}

} // namespace parvelo::reliability
