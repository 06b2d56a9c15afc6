#pragma once

#include "kits/keychain/KeychainError.h"
#include "kits/keychain/options/KeychainQuery.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace parvelo::keychain {

/// The single steps of which a keychain's operations are made.
class IKeychainInput {
public:
    virtual ~IKeychainInput() = default;

    /// Only adds: a key that has an item gives `unknown(status::duplicateItem)`.
    virtual Result<void, KeychainError> set(const QByteArray& data, const QString& key, const KeychainQuery& query) = 0;

    [[nodiscard]] virtual Result<QByteArray, KeychainError> data(const QString& key,
                                                                 const KeychainQuery& query) const = 0;

    virtual Result<void, KeychainError> removeValue(const QString& key, const KeychainQuery& query) = 0;

    /// As `removeValue` for each key; the first error other than `unknown(status::noSuchItem)`.
    virtual Result<void, KeychainError> removeValues(const QStringList& keys, const KeychainQuery& query);

    /// Makes a later `removeValues` of the keys hold from now on, without waiting for the store. True by default.
    virtual bool holdRemovals(const QStringList& keys, const KeychainQuery& query);
};

} // namespace parvelo::keychain
