#pragma once

#include "kits/keychain/IKeychain.h"
#include "kits/keychain/IKeychainInput.h"
#include "kits/keychain/options/TeamIdentifier.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::keychain {

/// The kit's entry point: it chooses the options that a keychain carries.
class BrenmarKeychainSDK {
public:
    enum class DevicePasscodeRequirement { required, optional };

    BrenmarKeychainSDK(std::shared_ptr<IKeychainInput> input, DevicePasscodeRequirement devicePasscodeRequirement);

    /// With a team, items go to the access group "<team>.<host application id>". The keychain may outlive this object.
    [[nodiscard]] std::shared_ptr<IKeychain> makeKeychain(const std::optional<TeamIdentifier>& teamIdentifier = {},
                                                          const std::optional<QString>& service = {}) const;

private:
    std::shared_ptr<IKeychainInput> m_input;
    DevicePasscodeRequirement m_devicePasscodeRequirement;
};

} // namespace parvelo::keychain
