/*
 * Declares a store that keeps its secrets in a vector under a mutex and leaves the other calls to
 * its base class.
 */
#pragma once

#include "platform/store/secrets/SecretStore.h"

#include <mutex>
#include <vector>

namespace parvelo::store {

/// Secrets that last as long as this object.
class MemorySecretStore final : public SecretStore {
public:
    Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) override;
    Result<QByteArray, SecretStoreError> find(const SecretName& name) override;
    Result<void, SecretStoreError> remove(const SecretName& name) override;

private:
    // The name is completed before it is stored, so both optional parts have a value.
    struct Item {
        SecretName name;
        QByteArray secret;
    };

    std::mutex m_mutex;
    std::vector<Item> m_items;
};

} // namespace parvelo::store
