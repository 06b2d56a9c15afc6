#include "platform/store/secrets/SecretStore.h"

#include "platform/core/Guarded.h"
#include "platform/core/device/HostApplication.h"
#include "platform/store/secrets/MemorySecretStore.h"
#include "platform/store/secrets/SecretServiceStore.h"

#include <QtGlobal>
#include <map>

namespace parvelo::store {

namespace {

/// Decided once, so that a process never keeps some secrets in one place and some in the other.
bool usesSecretService()
{
    static const bool available = [] {
        const bool reachable = SecretServiceStore::isAvailable();
        if (!reachable)
            qWarning("ParveloSDK: no Secret Service is available; the sign-in will not outlast this process.");
        return reachable;
    }();
    return available;
}

std::shared_ptr<SecretStore> memoryStoreOf(const QString& applicationId)
{
    // Never destroyed: background work may still read a secret while the process exits.
    static auto& stores = *new Guarded<std::map<QString, std::shared_ptr<SecretStore>>>;

    return stores.with([&](auto& byApplication) {
        return byApplication.try_emplace(applicationId, std::make_shared<MemorySecretStore>()).first->second;
    });
}

} // namespace

SecretName SecretName::completed() const
{
    return {account, service.value_or(QString()), accessGroup.value_or(QString())};
}

std::shared_ptr<SecretStore> SecretStore::standard()
{
    const QString applicationId = HostApplication::current()->identifier();
    if (usesSecretService())
        return std::make_shared<SecretServiceStore>(applicationId);
    return memoryStoreOf(applicationId);
}

} // namespace parvelo::store
