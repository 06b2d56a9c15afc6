#include "platform/store/secrets/SecretStore.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/Guarded.h"
#include "platform/core/device/HostApplication.h"
#include "platform/store/UserDefaults.h"
#include "platform/store/secrets/FallbackSecretStore.h"
#include "platform/store/secrets/MemorySecretStore.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "platform/store/secrets/TombstonedSecretStore.h"

#include <map>

namespace parvelo::store {

namespace {

constexpr auto noServiceWarning =
    "ParveloSDK: no Secret Service is available; the sign-in will not outlast this process.";
constexpr auto refusalWarning =
    "ParveloSDK: the Secret Service refused to store a secret; the sign-in will not outlast this process.";

/// Decided once, so that a process never keeps some secrets in one place and some in the other.
bool usesSecretService()
{
    static const bool available = [] {
        const bool reachable = SecretServiceStore::isAvailable();
        if (!reachable)
            qCWarning(developerLog, "%s", noServiceWarning);
        return reachable;
    }();
    return available;
}

/// One store for each application, made on first use, so that every keychain of the process sees the same secrets and
/// a refusal of the Secret Service is met once. The defaults are the application's own as well: they are where a
/// removal that the keyring could not carry out is remembered.
std::shared_ptr<SecretStore> storeOf(const QString& applicationId)
{
    // Never destroyed: background work may still read a secret while the process exits.
    static auto& stores = *new Guarded<std::map<QString, std::shared_ptr<SecretStore>>>;

    return stores.with([&](auto& byApplication) {
        auto& store = byApplication[applicationId];
        if (store)
            return store;
        auto memory = std::make_shared<MemorySecretStore>();
        if (!usesSecretService()) {
            store = std::move(memory);
            return store;
        }
        auto keyring = std::make_shared<TombstonedSecretStore>(std::make_shared<SecretServiceStore>(applicationId),
                                                               UserDefaults::standard());
        // The first use of a process is its launch, where what earlier ones could not delete goes if it now can,
        // whether or not anything asks for it.
        keyring->deleteUndeleted();
        store = std::make_shared<FallbackSecretStore>(std::move(keyring), std::move(memory), refusalWarning);
        return store;
    });
}

} // namespace

SecretName SecretName::completed() const
{
    return {account, service.value_or(QString()), accessGroup.value_or(QString())};
}

std::shared_ptr<SecretStore> SecretStore::standard()
{
    return storeOf(HostApplication::current()->identifier());
}

} // namespace parvelo::store
