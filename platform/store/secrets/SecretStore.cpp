#include "platform/store/secrets/SecretStore.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/Guarded.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/ThreadPool.h"
#include "platform/store/UserDefaults.h"
#include "platform/store/secrets/FallbackSecretStore.h"
#include "platform/store/secrets/MemorySecretStore.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "platform/store/secrets/TombstonedSecretStore.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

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
        if (SecretServiceStore::isAvailable())
            return true;
        // A process that exits has told the bus to give up, which says nothing of the service: its removals still go
        // to the keyring, and are remembered for the next launch where they cannot be carried out.
        if (ThreadPool::instance().isStopped())
            return true;
        qCWarning(developerLog, "%s", noServiceWarning);
        return false;
    }();
    return available;
}

/// One application's secrets, whose opening runs on a background thread: the Secret Service's session, the start of its
/// daemon, and the removals that earlier processes left to this one. A call waits until the opening has ended, or
/// makes it on its own thread where no background thread has begun it yet, so that nothing is read or added under a
/// name before its removal has been carried out.
class OpeningSecretStore final : public SecretStore, public std::enable_shared_from_this<OpeningSecretStore> {
public:
    /// The defaults are the application's, taken on the caller's thread.
    OpeningSecretStore(QString applicationId, std::shared_ptr<UserDefaults> defaults)
        : m_applicationId(std::move(applicationId))
        , m_defaults(std::move(defaults))
    {
    }

    void openInBackground()
    {
        DispatchQueue::global().async([self = shared_from_this()] { (void)self->opened(); });
    }

    Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) override
    {
        return opened().add(name, secret);
    }

    Result<QByteArray, SecretStoreError> find(const SecretName& name) override { return opened().find(name); }

    Result<void, SecretStoreError> remove(const SecretName& name) override { return opened().remove(name); }

    Result<void, SecretStoreError> removeAll(const std::vector<SecretName>& names) override
    {
        return opened().removeAll(names);
    }

    bool holdRemovals(const std::vector<SecretName>& names) override
    {
        // The opening may still wait for the bus and the daemon: the names go straight to the defaults, where the
        // keyring's store finds them before it reads or adds anything under them.
        if (m_isOpened.load() && !m_usesKeyring.load())
            return true;
        return TombstonedSecretStore::holdRemovals(*m_defaults, names);
    }

    void keepNewSecretsInMemory(const QString& warning) override
    {
        {
            const std::scoped_lock lock(m_keepingInMemory);
            // The opening may itself be what keeps the caller waiting: the store that it makes keeps new secrets in
            // memory from its start, and says nothing more of it.
            if (!m_isOpened.load()) {
                if (!std::exchange(m_keepsNewInMemory, true) && !warning.isEmpty())
                    qCWarning(developerLog).noquote() << warning;
                return;
            }
        }
        m_store->keepNewSecretsInMemory(warning);
    }

private:
    SecretStore& opened()
    {
        std::call_once(m_opening, [this] {
            auto store = open();
            const std::scoped_lock lock(m_keepingInMemory);
            if (m_keepsNewInMemory)
                store->keepNewSecretsInMemory({});
            m_store = std::move(store);
            m_isOpened = true;
        });
        return *m_store;
    }

    std::shared_ptr<SecretStore> open()
    {
        auto memory = std::make_shared<MemorySecretStore>();
        if (!usesSecretService())
            return memory;
        m_usesKeyring = true;
        auto keyring =
            std::make_shared<TombstonedSecretStore>(std::make_shared<SecretServiceStore>(m_applicationId), m_defaults);
        // The first use of a process is its launch, where what earlier ones could not delete goes if it now can,
        // whether or not anything asks for it.
        keyring->deleteUndeleted();
        return std::make_shared<FallbackSecretStore>(std::move(keyring), std::move(memory), refusalWarning);
    }

    const QString m_applicationId;
    const std::shared_ptr<UserDefaults> m_defaults;
    std::once_flag m_opening;
    std::shared_ptr<SecretStore> m_store;
    std::atomic<bool> m_isOpened = false;
    std::atomic<bool> m_usesKeyring = false;
    std::mutex m_keepingInMemory;
    bool m_keepsNewInMemory = false;
};

/// One store for each application, made on first use, so that every keychain of the process sees the same secrets and
/// a refusal of the Secret Service is met once. The defaults are the application's own as well: they are where a
/// removal that the keyring could not carry out is remembered.
std::shared_ptr<SecretStore> storeOf(const QString& applicationId)
{
    // Never destroyed: background work may still read a secret while the process exits.
    static auto& stores = *new Guarded<std::map<QString, std::shared_ptr<SecretStore>>>;

    return stores.with([&](auto& byApplication) -> std::shared_ptr<SecretStore> {
        auto& store = byApplication[applicationId];
        if (store)
            return store;
        auto opening = std::make_shared<OpeningSecretStore>(applicationId, UserDefaults::standard());
        opening->openInBackground();
        store = std::move(opening);
        return store;
    });
}

} // namespace

Result<void, SecretStoreError> SecretStore::removeAll(const std::vector<SecretName>& names)
{
    Result<void, SecretStoreError> outcome;
    for (const SecretName& each : names) {
        const auto removal = remove(each);
        if (outcome && !removal && removal.error() != SecretStoreError::notFound)
            outcome = removal;
    }
    return outcome;
}

bool SecretStore::holdRemovals(const std::vector<SecretName>&)
{
    return true;
}

void SecretStore::keepNewSecretsInMemory(const QString& warning)
{
    if (!warning.isEmpty())
        qCWarning(developerLog).noquote() << warning;
}

SecretName SecretName::completed() const
{
    return {account, service.value_or(QString()), accessGroup.value_or(QString())};
}

std::shared_ptr<SecretStore> SecretStore::standard()
{
    return storeOf(HostApplication::current()->identifier());
}

} // namespace parvelo::store
