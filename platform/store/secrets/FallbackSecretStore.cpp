/*
 * Routes calls between two stores by one atomic flag that goes from false to true and never back.
 * Until it is set, calls reach the preferred store alone; an add that this store refuses, or a
 * call to keepNewSecretsInMemory, sets it. From then on adds go to the fallback, finds try the
 * fallback first, and removals reach both.
 */
#include "platform/store/secrets/FallbackSecretStore.h"

#include "platform/core/DeveloperLog.h"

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
        // A taken name is an answer, not a refusal: falling back on it would put a second secret
        // under that name.
        if (added || added.error() == SecretStoreError::duplicate)
            return added;
        // The exchange returns the old value, so of several threads refused at once only one
        // writes the warning.
        if (!m_fallenBack.exchange(true))
            qCWarning(developerLog).noquote() << m_refusalWarning;
        return m_fallback->add(name, secret);
    }
    // A secret of the preferred store that a read would find takes the name as well.
    if (m_preferred->find(name.completed()))
        return std::unexpected(SecretStoreError::duplicate);
    return m_fallback->add(name, secret);
}

Result<QByteArray, SecretStoreError> FallbackSecretStore::find(const SecretName& name)
{
    if (!hasFallenBack())
        return m_preferred->find(name);
    if (auto found = m_fallback->find(name); found || found.error() != SecretStoreError::notFound)
        return found;
    return m_preferred->find(name);
}

Result<void, SecretStoreError> FallbackSecretStore::remove(const SecretName& name)
{
    if (!hasFallenBack())
        return m_preferred->remove(name);
    const auto fromFallback = m_fallback->remove(name);
    const auto fromPreferred = m_preferred->remove(name);
    // A secret held only by the fallback gives notFound here, so the fallback's outcome, success,
    // is returned.
    if (fromPreferred || fromPreferred.error() != SecretStoreError::notFound)
        return fromPreferred;
    return fromFallback;
}

Result<void, SecretStoreError> FallbackSecretStore::removeAll(const std::vector<SecretName>& names)
{
    if (hasFallenBack())
        (void)m_fallback->removeAll(names);
    return m_preferred->removeAll(names);
}

bool FallbackSecretStore::holdRemovals(const std::vector<SecretName>& names)
{
    return m_preferred->holdRemovals(names);
}

void FallbackSecretStore::keepNewSecretsInMemory(const QString& warning)
{
    if (!m_fallenBack.exchange(true) && !warning.isEmpty())
        qCWarning(developerLog).noquote() << warning;
}

bool FallbackSecretStore::hasFallenBack() const
{
    return m_fallenBack.load();
}

} // namespace parvelo::store
