#pragma once

#include "kits/keychain/KeychainError.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace parvelo::keychain {

/// Small secrets by key. What the bytes mean is the business of the key's owner. Calls are synchronous and may come
/// from any thread. One over the desktop's keyring may wait for as long as the desktop asks the user, to unlock the
/// keyring or to make one, unless it says otherwise, as `QueuedKeychain` does: never make it on the main thread.
class IKeychain {
public:
    using Removal = Result<void, KeychainError>;

    virtual ~IKeychain() = default;

    /// Replaces the key's item. After a failure the key has none.
    virtual Result<void, KeychainError> set(const QByteArray& data, const QString& key) = 0;

    /// A key without an item gives `unknown(status::noSuchItem)`.
    [[nodiscard]] virtual Result<QByteArray, KeychainError> data(const QString& key) const = 0;

    /// A key without an item gives `unknown(status::noSuchItem)`.
    virtual Result<void, KeychainError> removeValue(const QString& key) = 0;

    /// Removes the items of all the keys, as `removeValue` does each, and gives the first error other than
    /// `unknown(status::noSuchItem)`. A keychain whose items outlast the process has the removal outlast it from its
    /// start: a process that ends halfway leaves the rest to the next launch.
    virtual Result<void, KeychainError> removeValues(const QStringList& keys);

    /// As `removeValues`, and then tells `removed` what came of it: here, at once; a keychain whose calls wait their
    /// turn tells it from where the removal ran, once it has.
    virtual void removeValues(const QStringList& keys, std::function<void(const Removal&)> removed);

    /// Makes a later removal of the keys hold from now on, even where the process ends before it has run, without
    /// waiting for the keyring. False where it cannot; a keychain whose items end with the process holds it by itself.
    virtual bool holdRemovals(const QStringList& keys);

    /// Calls `loaded` once `data` can give the keys' items without waiting for the keyring: with true, or with false
    /// where the keyring has not answered in time and the keychain goes on with what it holds in memory. Here, at once:
    /// every read is made as it is asked.
    virtual void load(const QStringList& keys, std::function<void(bool inTime)> loaded);
};

} // namespace parvelo::keychain
