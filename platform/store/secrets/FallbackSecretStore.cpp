#include "platform/store/secrets/FallbackSecretStore.h"

#include <QtGlobal>
#include <utility>

namespace parvelo::store {

FallbackSecretStore::FallbackSecretStore(std::shared_ptr<SecretStore> preferred, std::shared_ptr<SecretStore> fallback,
                                         QString refusalWarning)
    : m_preferred(std::move(preferred))
    , m_fallback(std::move(fallback))
    , m_refusalWarning(std::move(refusalWarning))
{
}

Result<void, SecretStoreError> FallbackSecretStore::add(const SecretName& name, const QByteArray& secret)
{
    if (!hasFallenBack()) {
        const auto added = m_preferred->add(name, secret);
        if (added || added.error() == SecretStoreError::duplicate)
            return added;
        if (!m_fallenBack.exchange(true))
            qWarning("%s", qUtf8Printable(m_refusalWarning));
    }
    return m_fallback->add(name, secret);
}

Result<QByteArray, SecretStoreError> FallbackSecretStore::find(const SecretName& name)
{
    return current().find(name);
}

Result<void, SecretStoreError> FallbackSecretStore::remove(const SecretName& name)
{
    return current().remove(name);
}

bool FallbackSecretStore::hasFallenBack() const
{
    return m_fallenBack.load();
}

SecretStore& FallbackSecretStore::current() const
{
    return hasFallenBack() ? *m_fallback : *m_preferred;
}

} // namespace parvelo::store
