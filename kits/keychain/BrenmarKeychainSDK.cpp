/*
 * Builds keychains over one shared input, with options drawn from the team, the service and the
 * passcode requirement. The lookup options are gathered first and serve both reading and removing.
 * The writing options are a copy with the accessibility added, so an item is written under the
 * same group and service by which it is later sought.
 */
#include "kits/keychain/BrenmarKeychainSDK.h"

#include "kits/keychain/Keychain.h"
#include "platform/core/device/HostApplication.h"

#include <utility>

namespace parvelo::keychain {

namespace {

using DevicePasscodeRequirement = BrenmarKeychainSDK::DevicePasscodeRequirement;

Accessibility accessibilityFor(DevicePasscodeRequirement requirement)
{
    if (requirement == DevicePasscodeRequirement::required)
        return Accessibility::whenPasscodeSetThisDeviceOnly;
    return Accessibility::whenUnlockedThisDeviceOnly;
}

} // namespace

BrenmarKeychainSDK::BrenmarKeychainSDK(std::shared_ptr<IKeychainInput> input,
                                       DevicePasscodeRequirement devicePasscodeRequirement)
    : m_input(std::move(input))
    , m_devicePasscodeRequirement(devicePasscodeRequirement)
{
}

std::shared_ptr<IKeychain> BrenmarKeychainSDK::makeKeychain(const std::optional<TeamIdentifier>& teamIdentifier,
                                                            const std::optional<QString>& service) const
{
    KeychainOptions lookupOptions;
    const QString applicationId = HostApplication::current()->identifier();
    // Without an application id no group can be named, so a given team is then left out of the
    // options.
    if (teamIdentifier && !applicationId.isEmpty())
        lookupOptions.emplace_back(option::Group{*teamIdentifier, GroupIdentifier(applicationId)});
    if (service)
        lookupOptions.emplace_back(option::Service{*service});

    // Accessibility is named on writing only, so that an item is found whichever it was written with.
    KeychainOptions writingOptions = lookupOptions;
    writingOptions.emplace_back(option::AccessibleAttribute{accessibilityFor(m_devicePasscodeRequirement)});

    // The keychain shares ownership of the input and refers to nothing else of this object, which
    // is why it may outlive it.
    return std::make_shared<Keychain>(m_input, std::move(writingOptions), lookupOptions, lookupOptions);
}

} // namespace parvelo::keychain
