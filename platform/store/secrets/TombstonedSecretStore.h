#pragma once

#include "platform/store/UserDefaults.h"
#include "platform/store/secrets/SecretStore.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace parvelo::store {

/// A store whose removals hold where it cannot delete, as a locked keyring cannot. The name of a secret that was not
/// deleted is kept in the defaults, never the secret; until the store has deleted it, no process reads or adds a secret
/// under a name that it may match, and each such call tries to delete it again, as `deleteUndeleted` does for all.
class TombstonedSecretStore final : public SecretStore {
public:
    TombstonedSecretStore(std::shared_ptr<SecretStore> store, std::shared_ptr<UserDefaults> defaults);

    /// Refused with `failed` while an undeleted secret is in the way.
    Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) override;
    /// `notFound` while an undeleted secret may match.
    Result<QByteArray, SecretStoreError> find(const SecretName& name) override;
    /// Succeeds where the store could not delete, once the defaults have kept the name. Where they cannot keep it
    /// either, gives the store's error.
    Result<void, SecretStoreError> remove(const SecretName& name) override;
    /// Keeps the names in the defaults before it deletes, so that a process that ends meanwhile leaves them to the next
    /// `deleteUndeleted`, and keeps only those that stay once it has deleted. Where the defaults cannot keep them, it
    /// removes each as `remove` does.
    Result<void, SecretStoreError> removeAll(const std::vector<SecretName>& names) override;

    /// Keeps the names in the defaults at once, without the store's lock, which a call waiting on the keyring holds.
    bool holdRemovals(const std::vector<SecretName>& names) override;
    /// As above, in the defaults that a store over them keeps its names in, before any such store is made.
    static bool holdRemovals(UserDefaults& defaults, const std::vector<SecretName>& names);

    /// Tries again to delete every secret that an earlier removal left, as a new process does before anything else.
    void deleteUndeleted();

private:
    /// False while one of the undeleted secrets that may match the name stays.
    bool deleteUndeletedMatching(const SecretName& name);
    /// The names that stay undeleted of those that `isAsked` takes.
    std::vector<SecretName> deleteUndeletedWhere(const std::function<bool(const SecretName&)>& isAsked);
    [[nodiscard]] static std::vector<SecretName> undeletedIn(const QVariant& stored);
    /// Changes the names kept in the defaults, so that no other thread's or process's change between the read and the
    /// write is lost. False where the defaults cannot be written.
    static bool changeUndeleted(UserDefaults& defaults, const std::function<void(std::vector<SecretName>&)>& change);

    const std::shared_ptr<SecretStore> m_store;
    const std::shared_ptr<UserDefaults> m_defaults;
    std::mutex m_mutex;
};

} // namespace parvelo::store
