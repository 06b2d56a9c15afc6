#include "ParveloSDK/Parvelo.h"

#include "ParveloSDK/Container/ProductKeychain.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Orders/RefusedOrders.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/CustomerIdStorage.h"
#include "ParveloSDK/Services/Session/DeviceIDProvider.h"
#include "platform/core/DeveloperLog.h"
#include "platform/core/Guarded.h"
#include "platform/net/cookies/CookieStore.h"
#include "platform/store/UserDefaults.h"

#include <utility>

namespace parvelo {

namespace {

using Removal = Result<void, keychain::KeychainError>;

/// What the keyring did instead of deleting an item.
QString keyringFailure(const keychain::KeychainError& error)
{
    if (error == keychain::KeychainError::unknown(keychain::status::interactionNotAllowed))
        return "is locked";
    if (error.kind == keychain::KeychainError::Kind::keychainUnavailable)
        return "does not answer";
    return QString("refused (status %1)").arg(error.status);
}

/// Said where neither the keyring nor the defaults could take the removal: a failed removal of the keychain means that.
QString undoneLogoutWarning(const keychain::KeychainError& error)
{
    return QString("ParveloSDK: the logout could not remove the sign-in and the customer id: the keyring %1, and the "
                   "defaults file \"%2\", which would keep their removal for the next launch, cannot be written. The "
                   "next launch finds the customer still signed in.")
        .arg(keyringFailure(error), store::UserDefaults::standard()->filePath());
}

} // namespace

struct Parvelo::Private {
    Guarded<std::optional<ParveloSettings>> settings;
};

Parvelo::Parvelo()
    : m_private(std::make_unique<Private>())
{
}

Parvelo::~Parvelo() = default;

Parvelo& Parvelo::shared()
{
    static Parvelo instance;
    return instance;
}

void Parvelo::configure(ParveloSettings settings)
{
    m_private->settings.set(std::move(settings));
    PaymentRecords::warnOnceOfAnApplicationWithoutAnId();
    // An application configures the SDK as it starts: this is where a logout left to the next launch is done, off the
    // host's main thread, since the keyring may first have to start its daemon, and where the device's id is read,
    // since its file may be locked by another process.
    openProductKeychain();
    DeviceIDProvider::load();
}

std::optional<ParveloSettings> Parvelo::settings() const
{
    return m_private->settings.get();
}

void Parvelo::logout()
{
    // The customer id goes in the sign-in's removal, which holds from the moment it is asked: a process that ends
    // before the keyring has deleted everything leaves the rest to the next launch. The keyring deletes in the
    // background, where it may first wait for the user, and is heard of only where it fails.
    SSOCredentialStorage(makeProductKeychain()).forget({CustomerIdStorage::keychainKey()}, [](const Removal& removal) {
        if (!removal)
            qCWarning(developerLog).noquote() << undoneLogoutWarning(removal.error());
    });
    RefusedOrders::shared()->forget();
    // Any server's cookie may carry the customer's session; the web views keep theirs only with their own pages.
    net::CookieStore::shared()->deleteAll();
}

} // namespace parvelo
