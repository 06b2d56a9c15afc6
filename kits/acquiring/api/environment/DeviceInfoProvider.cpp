/*
 * Forwards each question to the current device and keeps nothing between calls.
 */
#include "kits/acquiring/api/environment/DeviceInfoProvider.h"

#include "platform/core/device/Device.h"

namespace parvelo::acquiring {

QString DeviceInfoProvider::model()
{
    // The names cross here: this is the device's machine(), while its model() is what
    // localizedModel() returns.
    return Device::current()->machine();
}

QString DeviceInfoProvider::localizedModel()
{
    return Device::current()->model();
}

QString DeviceInfoProvider::systemName()
{
    return Device::current()->systemName();
}

QString DeviceInfoProvider::systemVersion()
{
    return Device::current()->systemVersion();
}

} // namespace parvelo::acquiring
