/*
 * Translates the steps of a keychain into secret store calls: key and query become a `SecretName`,
 * and a store error becomes a `KeychainError` on the way back. Of the query, only the service and
 * the access group are passed on; its other attributes have no effect here.
 */
#include "kits/keychain/KeychainInput.h"

#include <utility>
#include <vector>

namespace parvelo::keychain {

namespace {

store::SecretName secretName(const QString& key, const KeychainQuery& query)
{
    return {.account = key, .service = query.service, .accessGroup = query.accessGroup};
}

// Gives one name for each key, in the same order and with repeats kept.
std::vector<store::SecretName> secretNames(const QStringList& keys, const KeychainQuery& query)
{
    std::vector<store::SecretName> names;
    for (const QString& key : keys)
        names.push_back(secretName(key, query));
    return names;
}

// `notFound` must keep its own status, because batch removals compare with `noSuchItem` to tell a
// missing item from a failure.
KeychainError keychainError(store::SecretStoreError error)
{
    switch (error) {
    case store::SecretStoreError::notFound: return KeychainError::unknown(status::noSuchItem);
    case store::SecretStoreError::duplicate: return KeychainError::unknown(status::duplicateItem);
    case store::SecretStoreError::unavailable: return KeychainError::keychainUnavailable();
    case store::SecretStoreError::locked: return KeychainError::unknown(status::interactionNotAllowed);
    // Leaves the switch rather than returning, so that a value outside the enumerators also ends
    // as `ioFailure`.
    case store::SecretStoreError::failed: break;
    }
    return KeychainError::unknown(status::ioFailure);
}

} // namespace

KeychainInput::KeychainInput(std::shared_ptr<store::SecretStore> secrets)
    : m_secrets(std::move(secrets))
{
}

Result<void, KeychainError> KeychainInput::set(const QByteArray& data, const QString& key, const KeychainQuery& query)
{
    return mapError(m_secrets->add(secretName(key, query), data), keychainError);
}

Result<QByteArray, KeychainError> KeychainInput::data(const QString& key, const KeychainQuery& query) const
{
    return mapError(m_secrets->find(secretName(key, query)), keychainError);
}

Result<void, KeychainError> KeychainInput::removeValue(const QString& key, const KeychainQuery& query)
{
    return mapError(m_secrets->remove(secretName(key, query)), keychainError);
}

Result<void, KeychainError> KeychainInput::removeValues(const QStringList& keys, const KeychainQuery& query)
{
    // Whether a missing item counts as an error is decided by `removeAll` here, while the base
    // class's loop filters it out itself.
    return mapError(m_secrets->removeAll(secretNames(keys, query)), keychainError);
}

bool KeychainInput::holdRemovals(const QStringList& keys, const KeychainQuery& query)
{
    return m_secrets->holdRemovals(secretNames(keys, query));
}

} // namespace parvelo::keychain
