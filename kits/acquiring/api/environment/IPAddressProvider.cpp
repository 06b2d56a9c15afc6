#include "kits/acquiring/api/environment/IPAddressProvider.h"

#include "platform/core/device/Device.h"

namespace parvelo::acquiring {

std::vector<IPAddress> IPAddressProvider::addresses()
{
    std::vector<IPAddress> usable;
    for (const NetworkAddress& found : Device::current()->addresses()) {
        const auto address = IPAddress::makeAddress(found.address);
        if (address && !address->needsScope()) {
            usable.push_back(*address);
        }
    }
    return usable;
}

} // namespace parvelo::acquiring
