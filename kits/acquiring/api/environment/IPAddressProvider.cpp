/*
 * Turns the device's addresses into typed ones and drops those that are no use without an
 * interface. The order in which the device lists them is kept.
 */
#include "kits/acquiring/api/environment/IPAddressProvider.h"

#include "kits/acquiring/api/environment/IPAddressFactory.h"
#include "platform/core/device/Device.h"

#include <QRegularExpression>

#include <utility>

namespace parvelo::acquiring {

namespace {

/// An address in fe80::/10 means nothing without its interface.
bool isLinkLocal(const IPAddress& address)
{
    static const QRegularExpression prefix("^fe[89ab]", QRegularExpression::CaseInsensitiveOption);
    // Tested on the padded form, since the short text "fe8::1" would match although its first
    // group is 0fe8.
    return address.fullStringValue().contains(prefix);
}

} // namespace

std::vector<std::unique_ptr<IPAddress>> IPAddressProvider::addresses()
{
    std::vector<std::unique_ptr<IPAddress>> usable;
    for (const NetworkAddress& found : Device::current()->addresses()) {
        auto address = IPAddressFactory::makeAddress(found.address);
        // The null check must come first, because the factory gives none for text that it does not
        // recognise.
        if (address && !isLinkLocal(*address)) {
            usable.push_back(std::move(address));
        }
    }
    return usable;
}

} // namespace parvelo::acquiring
