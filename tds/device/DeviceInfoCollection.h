#pragma once

#include "platform/core/WireName.h"
#include "tds/device/DeviceInfo.h"
#include "tds/device/DeviceInfoParameter.h"

#include <QString>

namespace parvelo::tds {

[[nodiscard]] WireNames<DeviceInfoParameter> wireNames(DeviceInfoParameter);

/// Asks the platform's providers; what they cannot tell is marked as not available. For the main thread.
[[nodiscard]] DeviceInfo collectDeviceInfo(const QString& localeIdentifier);

} // namespace parvelo::tds
