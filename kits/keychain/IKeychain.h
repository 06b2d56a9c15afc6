#pragma once

#include "kits/keychain/KeychainError.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace parvelo::keychain {

/// Small secrets by key. What the bytes mean is the business of the key's owner. Calls are synchronous and may come
/// from any thread.
class IKeychain {
public:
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
};

} // namespace parvelo::keychain
