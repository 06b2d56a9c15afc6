#include "ParveloSDK/Container/ProductKeychain.h"

#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "kits/keychain/QueuedKeychain.h"
#include "platform/core/Guarded.h"
#include "platform/core/device/HostApplication.h"
#include "platform/store/secrets/SecretStore.h"

#include <map>

namespace parvelo {

namespace {

/// Long enough for a customer to read the desktop's question and type a password; a purchase waits no longer.
constexpr Seconds keyringAnswerBound = std::chrono::seconds(10);

constexpr auto lateKeyringWarning =
    "ParveloSDK: the keyring has not answered within 10 seconds, as when the desktop asks the user to unlock it or to "
    "choose a password for a new one; the sign-in stays in memory and will not outlast this process.";

} // namespace

std::shared_ptr<keychain::IKeychain> makeProductKeychain()
{
    // One for each application, whose memory every purchase of the process shares, so that a sign-in that the keyring
    // has not taken in time is still found by the next purchase.
    static auto& keychains = *new Guarded<std::map<QString, std::shared_ptr<keychain::IKeychain>>>;

    const QString applicationId = HostApplication::current()->identifier();
    return keychains.with([&](auto& byApplication) {
        auto& made = byApplication[applicationId];
        if (!made) {
            using keychain::BrenmarKeychainSDK;
            const auto secrets = store::SecretStore::standard();
            const BrenmarKeychainSDK sdk(std::make_shared<keychain::KeychainInput>(secrets),
                                         BrenmarKeychainSDK::DevicePasscodeRequirement::optional);
            // A late keyring has the secrets fall back to memory as a refusing one does, with one line that tells of
            // the sign-in left there, whichever way the keyring then ends the call that kept the purchase waiting.
            made = std::make_shared<keychain::QueuedKeychain>(sdk.makeKeychain(), keyringAnswerBound, [secrets] {
                secrets->keepNewSecretsInMemory(QString::fromUtf8(lateKeyringWarning));
            });
        }
        return made;
    });
}

void openProductKeychain()
{
    (void)store::SecretStore::standard();
}

} // namespace parvelo
