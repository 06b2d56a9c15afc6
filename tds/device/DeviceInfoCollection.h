#pragma once

#include "tds/device/DeviceInfo.h"

#include <QString>

namespace parvelo::tds {

/// Asks the platform's providers; what they cannot tell is marked as not available. For the main thread.
[[nodiscard]] DeviceInfo collectDeviceInfo(const QString& localeIdentifier);

} // namespace parvelo::tds
