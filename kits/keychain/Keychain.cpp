#include "kits/keychain/Keychain.h"

#include "platform/core/Overloaded.h"

#include <mutex>
#include <utility>
#include <variant>

namespace parvelo::keychain {

namespace {

/// Keeps a read from falling between the two steps of a `set`. There is one for the process, because separate
/// keychains address the same items.
std::mutex itemsMutex;

void applyOption(const KeychainOption& option, KeychainQuery& query)
{
    const Overloaded setAttribute{
        [&](const option::Group& group) { query.accessGroup = group.team.rawValue() + '.' + group.group.rawValue(); },
        [&](const option::AccessControl& access) { query.accessControl = access.control; },
        [&](const option::AccessibleAttribute& accessible) { query.accessibility = accessible.accessibility; },
        [&](const option::Biometry& biometry) { query.authenticationContext = biometry.makeContext(); },
        [&](const option::BiometryUsagePurpose& purpose) { query.operationPrompt = purpose.text; },
        [&](const option::Service& service) { query.service = service.name; },
    };
    std::visit(setAttribute, option);
}

} // namespace

Keychain::Keychain(std::shared_ptr<IKeychainInput> input, KeychainOptions writingOptions,
                   KeychainOptions readingOptions, KeychainOptions removingOptions)
    : m_input(std::move(input))
    , m_writingOptions(std::move(writingOptions))
    , m_readingOptions(std::move(readingOptions))
    , m_removingOptions(std::move(removingOptions))
{
}

KeychainQuery Keychain::baseQuery(const KeychainOptions& options)
{
    KeychainQuery query;
    for (const KeychainOption& option : options)
        applyOption(option, query);
    return query;
}

Result<void, KeychainError> Keychain::set(const QByteArray& data, const QString& key)
{
    const KeychainQuery removing = baseQuery(m_removingOptions);
    const KeychainQuery writing = baseQuery(m_writingOptions);

    const std::scoped_lock lock(itemsMutex);
    // The removal fails for every new key. If it fails for an old one, the add reports the item that is in its way.
    m_input->removeValue(key, removing);
    return m_input->set(data, key, writing);
}

Result<QByteArray, KeychainError> Keychain::data(const QString& key) const
{
    const KeychainQuery reading = baseQuery(m_readingOptions);

    const std::scoped_lock lock(itemsMutex);
    return m_input->data(key, reading);
}

Result<void, KeychainError> Keychain::removeValue(const QString& key)
{
    const KeychainQuery removing = baseQuery(m_removingOptions);

    const std::scoped_lock lock(itemsMutex);
    return m_input->removeValue(key, removing);
}

Result<void, KeychainError> Keychain::removeValues(const QStringList& keys)
{
    const KeychainQuery removing = baseQuery(m_removingOptions);

    const std::scoped_lock lock(itemsMutex);
    return m_input->removeValues(keys, removing);
}

bool Keychain::holdRemovals(const QStringList& keys)
{
    // Without the items' lock, which a call that waits for the keyring holds.
    return m_input->holdRemovals(keys, baseQuery(m_removingOptions));
}

} // namespace parvelo::keychain
