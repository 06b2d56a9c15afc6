#pragma once

#include "platform/store/secrets/SecretStore.h"

#include <QString>
#include <atomic>
#include <memory>

namespace parvelo::store {

/// A preferred store until it refuses to add a secret, for a reason other than a taken name; from then on, for the
/// rest of this object's life, new secrets go to the fallback store. What the preferred store held before stays
/// readable: a read looks in the fallback, then in the preferred store, and a removal removes from both. A secret is
/// thus always kept somewhere, and a read finds what was added last.
class FallbackSecretStore final : public SecretStore {
public:
    /// `refusalWarning` is written to the console, under the SDK's category, on the first refusal, unless the store has
    /// fallen back already.
    FallbackSecretStore(std::shared_ptr<SecretStore> preferred, std::shared_ptr<SecretStore> fallback,
                        QString refusalWarning);

    Result<void, SecretStoreError> add(const SecretName& name, const QByteArray& secret) override;
    Result<QByteArray, SecretStoreError> find(const SecretName& name) override;
    /// Fails if the preferred store fails to remove, although the fallback's secret is gone.
    Result<void, SecretStoreError> remove(const SecretName& name) override;
    /// From both, and then the preferred store's outcome.
    Result<void, SecretStoreError> removeAll(const std::vector<SecretName>& names) override;
    /// In the preferred store, as the fallback's secrets end with the process.
    bool holdRemovals(const std::vector<SecretName>& names) override;
    /// Falls back as on a refusal, with `warning` for its line; a refusal afterwards, such as the failure of an add
    /// that was waiting meanwhile, writes none.
    void keepNewSecretsInMemory(const QString& warning) override;

    [[nodiscard]] bool hasFallenBack() const;

private:
    const std::shared_ptr<SecretStore> m_preferred;
    const std::shared_ptr<SecretStore> m_fallback;
    const QString m_refusalWarning;
    std::atomic<bool> m_fallenBack = false;
};

} // namespace parvelo::store
