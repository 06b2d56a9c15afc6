#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::store {

enum class SecretStoreError {
    notFound = 1,
    duplicate,
    unavailable,
    failed,
    /// A matching secret is in a keyring that is locked, and that cannot be unlocked without asking.
    locked,
};

/// Names a secret. A part that is left out is empty in an added secret, and matches anything in a search.
struct SecretName {
    QString account;
    std::optional<QString> service;
    std::optional<QString> accessGroup;

    /// The name under which a secret is added.
    [[nodiscard]] SecretName completed() const;

    bool operator==(const SecretName&) const = default;
};

/// The secrets of one application. Calls are synchronous and may come from any thread; but for `holdRemovals`, each may
/// wait for the desktop to ask the user to make or unlock a keyring, for as long as nobody answers.
class SecretStore {
public:
    /// The host application's secrets, in the desktop's Secret Service. Where there is none, they stay in memory for
    /// the life of the process. From the service's first refusal to store one, new secrets stay in memory, while those
    /// that it already holds are still read and removed. A removal that it cannot carry out, as a locked keyring
    /// cannot, holds for later processes as well, and the first call of a later process with a working keyring carries
    /// it out. Such a removal fails only where the defaults cannot keep it either: the keyring's error says why it was
    /// not carried out. No secret goes to a file of ours.
    ///
    /// Returns at once. The first call of a process for an application opens its secrets on a background thread: the
    /// service's session, the start of its daemon, and those later removals. A read, add or removal meanwhile waits for
    /// that opening to end, so that nothing is read or added under a name before its removal. A process may exit at any
    /// moment: calls still waiting on the bus then give up, but for a read or an add that waits for the user's answer
    /// to a question of the desktop, which ends with the process.
    [[nodiscard]] static std::shared_ptr<SecretStore> standard();

    virtual ~SecretStore() = default;

    /// Never replaces a secret: a name that is taken gives `duplicate`.
    [[nodiscard]] virtual Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) = 0;

    /// One of the secrets that match.
    [[nodiscard]] virtual Result<QByteArray, SecretStoreError> find(const SecretName& name) = 0;

    /// Removes every secret that matches; `notFound` when none does.
    [[nodiscard]] virtual Result<void, SecretStoreError> remove(const SecretName& name) = 0;

    /// Removes what matches each name, as `remove` does, and gives the first error other than `notFound`. Where the
    /// removal outlasts the process, as `standard` makes it, it does so from before its first deletion: a process that
    /// ends meanwhile leaves the rest to the next launch, which is then told it was all asked for.
    [[nodiscard]] virtual Result<void, SecretStoreError> removeAll(const std::vector<SecretName>& names);

    /// Makes a `removeAll` of the names that is asked for later hold from now on, as if it had begun: a process that
    /// ends before it runs leaves it to the next launch, and nothing reads or adds under those names meanwhile. Never
    /// waits for the keyring, nor for the opening of `standard`, and so may come from the main thread. False where it
    /// cannot be held; a store whose secrets end with the process holds it by itself.
    virtual bool holdRemovals(const std::vector<SecretName>& names);

    /// From now on, new secrets stay in memory for the rest of this store's life, as once the keyring has refused one,
    /// because the keyring has kept a caller waiting past what it could bear: `warning`, which says so, is written to
    /// the console under the SDK's category, unless the store has said already that they do. A call that the keyring
    /// still holds then ends as it answers: an add that it takes stands, and one that fails adds no second line. Never
    /// waits for the keyring, nor for the opening of `standard`. A store that keeps secrets nowhere else writes
    /// `warning` alone; an empty one writes nothing.
    virtual void keepNewSecretsInMemory(const QString& warning);
};

} // namespace parvelo::store
