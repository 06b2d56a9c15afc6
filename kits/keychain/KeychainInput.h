/*
 * Declares the input that works on a secret store, which it shares with whoever else holds it.
 */
#pragma once

#include "kits/keychain/IKeychainInput.h"
#include "platform/store/secrets/SecretStore.h"

#include <memory>

namespace parvelo::keychain {

/// Makes exactly one call to the secret store for each operation.
class KeychainInput final : public IKeychainInput {
public:
    // Without an argument, `standard()` is asked for a store at each construction.
    explicit KeychainInput(std::shared_ptr<store::SecretStore> secrets = store::SecretStore::standard());

    Result<void, KeychainError> set(const QByteArray& data, const QString& key, const KeychainQuery& query) override;
    Result<QByteArray, KeychainError> data(const QString& key, const KeychainQuery& query) const override;
    Result<void, KeychainError> removeValue(const QString& key, const KeychainQuery& query) override;
    /// In one call too.
    Result<void, KeychainError> removeValues(const QStringList& keys, const KeychainQuery& query) override;
    // Gives the store's own answer in place of the base class's constant true.
    bool holdRemovals(const QStringList& keys, const KeychainQuery& query) override;

private:
    // `Keychain::holdRemovals` arrives without the items' lock, so the store can be entered while
    // another call to it is still waiting.
    const std::shared_ptr<store::SecretStore> m_secrets;
};

} // namespace parvelo::keychain
