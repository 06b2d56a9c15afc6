#pragma once

#include "kits/keychain/KeychainError.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>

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
};

} // namespace parvelo::keychain
