/*
 * Keeps dictionaries of per-target values in the user defaults, under keys that start with a
 * common prefix. Merging and removing both go through `modify`, which reads the dictionary,
 * applies the change to a copy and writes the whole back under a lock.
 */
#include "tds-wrapper/storage/UserDefaultsProvider.h"

#include <mutex>
#include <utility>

namespace parvelo::tds_wrapper {

UserDefaultsProvider::UserDefaultsProvider(std::shared_ptr<store::UserDefaults> userDefaults, QString keysPrefix)
    : m_userDefaults(std::move(userDefaults))
    , m_keysPrefix(std::move(keysPrefix))
{
}

// Replaces the values of targets already present and leaves all other entries alone.
void UserDefaultsProvider::merge(const std::map<CertificateTarget, QVariant>& entries, const QString& key) const
{
    modify(key, [&](QVariantMap& dictionary) {
        for (const auto& [target, value] : entries)
            dictionary.insert(target.rawValue(), value);
    });
}

void UserDefaultsProvider::removeValues(const std::vector<CertificateTarget>& targets, const QString& key) const
{
    modify(key, [&](QVariantMap& dictionary) {
        for (const CertificateTarget& target : targets)
            dictionary.remove(target.rawValue());
    });
}

// A dictionary that was never written reads as empty.
QVariantMap UserDefaultsProvider::stored(const QString& key) const
{
    return m_userDefaults->dictionary(m_keysPrefix + key).value_or(QVariantMap());
}

void UserDefaultsProvider::modify(const QString& key, const std::function<void(QVariantMap&)>& change) const
{
    // One lock for the process, because separate wrappers write to the same dictionaries.
    static std::mutex mutex;
    // Held from the read to the write, or two changes could start from the same state and the
    // later write would undo the earlier one. `change` must not call `modify` again, as the mutex
    // is not recursive.
    const std::scoped_lock lock(mutex);

    const QVariantMap before = stored(key);
    QVariantMap after = before;
    change(after);
    // Removing an absent target or merging equal values ends here without a write.
    if (after != before)
        m_userDefaults->set(m_keysPrefix + key, after);
}

} // namespace parvelo::tds_wrapper
