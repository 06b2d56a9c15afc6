#pragma once

#include "platform/store/secrets/SecretStore.h"

namespace parvelo::store {

/// One application's secrets in the default keyring of the desktop's Secret Service.
class SecretServiceStore final : public SecretStore {
public:
    /// Whether a service answers on the session bus.
    [[nodiscard]] static bool isAvailable();

    explicit SecretServiceStore(QString applicationId);

    Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) override;
    Result<QByteArray, SecretStoreError> find(const SecretName& name) override;
    /// Fails with `locked` where a matching secret stays in a locked keyring.
    Result<void, SecretStoreError> remove(const SecretName& name) override;

private:
    const QString m_applicationId;
};

} // namespace parvelo::store
