/*
 * Keeps secrets in an unsorted vector, searched from the start, with one mutex held for the whole
 * of each call. The check for a taken name and the append share that lock, so two threads cannot
 * both add the same name.
 */
#include "platform/store/secrets/MemorySecretStore.h"

#include <algorithm>

namespace parvelo::store {

namespace {

// A part left out of the wanted name matches any item, while an empty one matches only items whose
// part is empty.
auto matching(const SecretName& wanted)
{
    // Holds a copy, as the name may be a temporary.
    return [wanted](const auto& item) {
        return item.name.account == wanted.account && (!wanted.service || item.name.service == wanted.service)
               && (!wanted.accessGroup || item.name.accessGroup == wanted.accessGroup);
    };
}

} // namespace

Result<void, SecretStoreError> MemorySecretStore::add(const SecretName& name, const QByteArray& secret)
{
    const std::scoped_lock lock(m_mutex);
    if (std::ranges::any_of(m_items, matching(name.completed())))
        return std::unexpected(SecretStoreError::duplicate);
    m_items.push_back({name.completed(), secret});
    return {};
}

Result<QByteArray, SecretStoreError> MemorySecretStore::find(const SecretName& name)
{
    const std::scoped_lock lock(m_mutex);
    const auto item = std::ranges::find_if(m_items, matching(name));
    if (item == m_items.end())
        return std::unexpected(SecretStoreError::notFound);
    return item->secret;
}

Result<void, SecretStoreError> MemorySecretStore::remove(const SecretName& name)
{
    const std::scoped_lock lock(m_mutex);
    if (std::erase_if(m_items, matching(name)) == 0)
        return std::unexpected(SecretStoreError::notFound);
    return {};
}

} // namespace parvelo::store
