#include "ParveloSDK/Container/ProductKeychain.h"

#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "platform/store/secrets/SecretStore.h"

namespace parvelo {

std::shared_ptr<keychain::IKeychain> makeProductKeychain()
{
    using keychain::BrenmarKeychainSDK;
    const BrenmarKeychainSDK sdk(std::make_shared<keychain::KeychainInput>(),
                                 BrenmarKeychainSDK::DevicePasscodeRequirement::optional);
    return sdk.makeKeychain();
}

void openProductKeychain()
{
    (void)store::SecretStore::standard();
}

} // namespace parvelo
