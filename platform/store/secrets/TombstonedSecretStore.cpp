/*
 * Wraps another store and keeps in the user defaults a list of names whose removal is still owed.
 * A removal that fails puts its name on the list; later adds and finds that may match it, and
 * deleteUndeleted, try again and take off what is gone. Calls on the wrapped store run under
 * m_mutex, while the list is changed by compare and set, so that holdRemovals can add to it
 * without that mutex.
 */
#include "platform/store/secrets/TombstonedSecretStore.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace parvelo::store {

namespace {

// The key and the field names are stored across launches: with other values, removals noted
// earlier would no longer be found.
constexpr auto undeletedKey = "com.parvelo.sdk.undeletedSecrets";
constexpr auto accountField = "account";
constexpr auto serviceField = "service";
constexpr auto accessGroupField = "accessGroup";
/// Other writers of the names are a few threads and processes of one application, each of which writes once.
constexpr int maxChangeAttempts = 64;

/// Whether some secret could have both names. A part that one of them leaves out matches anything.
bool mayMatch(const SecretName& left, const SecretName& right)
{
    // A noted name without a service agrees with a search for service "mail"; "mail" and "chat" do
    // not agree.
    const auto agree = [](const std::optional<QString>& one, const std::optional<QString>& other) {
        return !one || !other || one == other;
    };
    return left.account == right.account && agree(left.service, right.service)
           && agree(left.accessGroup, right.accessGroup);
}

// A part left out is not written, so that it is decoded as left out again and not as empty text,
// which would match fewer secrets.
QVariantMap encoded(const SecretName& name)
{
    QVariantMap fields{{accountField, name.account}};
    if (name.service)
        fields.insert(serviceField, *name.service);
    if (name.accessGroup)
        fields.insert(accessGroupField, *name.accessGroup);
    return fields;
}

std::optional<QString> optionalText(const QVariantMap& fields, const char* key)
{
    const QVariant value = fields.value(key);
    // A field that is absent gives an invalid QVariant, whose type is not QString.
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return value.toString();
}

SecretName decoded(const QVariantMap& fields)
{
    return {.account = fields.value(accountField).toString(),
            .service = optionalText(fields, serviceField),
            .accessGroup = optionalText(fields, accessGroupField)};
}

} // namespace

TombstonedSecretStore::TombstonedSecretStore(std::shared_ptr<SecretStore> store, std::shared_ptr<UserDefaults> defaults)
    : m_store(std::move(store))
    , m_defaults(std::move(defaults))
{
}

Result<void, SecretStoreError> TombstonedSecretStore::add(const SecretName& name, const QByteArray& secret)
{
    const std::scoped_lock lock(m_mutex);
    // An owed removal must go first, or its next attempt would delete the secret added here. The
    // completed name has an empty service where none was given, so a removal noted for service
    // "mail" does not hold up such an add.
    if (!deleteUndeletedMatching(name.completed()))
        return std::unexpected(SecretStoreError::failed);
    return m_store->add(name, secret);
}

Result<QByteArray, SecretStoreError> TombstonedSecretStore::find(const SecretName& name)
{
    const std::scoped_lock lock(m_mutex);
    // A secret whose removal is still owed reads as absent, though the wrapped store may still
    // hold it.
    if (!deleteUndeletedMatching(name))
        return std::unexpected(SecretStoreError::notFound);
    return m_store->find(name);
}

Result<void, SecretStoreError> TombstonedSecretStore::remove(const SecretName& name)
{
    const std::scoped_lock lock(m_mutex);
    const auto removal = m_store->remove(name);
    if (removal || removal.error() == SecretStoreError::notFound)
        return removal;
    // Once noted, the removal counts as done, since add and find heed the note.
    if (!holdRemovals(*m_defaults, {name}))
        return removal;
    return {};
}

Result<void, SecretStoreError> TombstonedSecretStore::removeAll(const std::vector<SecretName>& names)
{
    const std::scoped_lock lock(m_mutex);
    // With no note to fall back on, each name is removed directly and the first real error is
    // kept.
    if (!holdRemovals(*m_defaults, names)) {
        Result<void, SecretStoreError> outcome;
        for (const SecretName& each : names) {
            const auto removal = m_store->remove(each);
            if (outcome && !removal && removal.error() != SecretStoreError::notFound)
                outcome = removal;
        }
        return outcome;
    }
    // A name that cannot be deleted now stays on the list for a later attempt, so the outcome is
    // success either way.
    deleteUndeletedWhere([&](const SecretName& each) { return std::ranges::find(names, each) != names.end(); });
    return {};
}

bool TombstonedSecretStore::holdRemovals(const std::vector<SecretName>& names)
{
    return holdRemovals(*m_defaults, names);
}

// Takes no m_mutex, so it does not wait for a call that is busy in the wrapped store.
bool TombstonedSecretStore::holdRemovals(UserDefaults& defaults, const std::vector<SecretName>& names)
{
    return changeUndeleted(defaults, [&](std::vector<SecretName>& noted) {
        for (const SecretName& each : names) {
            // A name already noted is not added again, so repeated removals do not lengthen the
            // list.
            if (std::ranges::find(noted, each) == noted.end())
                noted.push_back(each);
        }
    });
}

void TombstonedSecretStore::deleteUndeleted()
{
    const std::scoped_lock lock(m_mutex);
    deleteUndeletedWhere([](const SecretName&) { return true; });
}

bool TombstonedSecretStore::deleteUndeletedMatching(const SecretName& name)
{
    const std::vector<SecretName> left =
        deleteUndeletedWhere([&](const SecretName& each) { return mayMatch(each, name); });
    // The names left include those noted by others during the deletions, so a removal held
    // meanwhile counts too.
    return std::ranges::none_of(left, [&](const SecretName& each) { return mayMatch(each, name); });
}

// Called with m_mutex held. Returns the whole list that remains, not just the names asked about:
// with A, B and C noted, A and B asked for and B failing, it returns B and C.
std::vector<SecretName>
TombstonedSecretStore::deleteUndeletedWhere(const std::function<bool(const SecretName&)>& isAsked)
{
    const std::vector<SecretName> names = undeletedIn(m_defaults->value(undeletedKey));
    std::vector<SecretName> deleted;
    for (const SecretName& each : names) {
        if (isAsked(each)) {
            const auto removal = m_store->remove(each);
            // A secret that is already gone settles the owed removal as well.
            if (removal || removal.error() == SecretStoreError::notFound)
                deleted.push_back(each);
        }
    }
    // What was deleted goes from the names as they stand now, which a removal may have added to meanwhile without the
    // store's lock.
    std::vector<SecretName> left;
    const auto dropDeleted = [&](std::vector<SecretName>& noted) {
        std::erase_if(noted, [&](const SecretName& each) { return std::ranges::find(deleted, each) != deleted.end(); });
        // Assigned afresh on each run, as changeUndeleted may call this again after losing to
        // another writer.
        left = noted;
    };
    // With nothing deleted there is nothing to write; after a failed write the names are still
    // listed, so the list is read again.
    if (deleted.empty() || !changeUndeleted(*m_defaults, dropDeleted))
        left = undeletedIn(m_defaults->value(undeletedKey));
    return left;
}

std::vector<SecretName> TombstonedSecretStore::undeletedIn(const QVariant& stored)
{
    std::vector<SecretName> names;
    for (const QVariant& each : stored.toList())
        names.push_back(decoded(each.toMap()));
    return names;
}

bool TombstonedSecretStore::changeUndeleted(UserDefaults& defaults,
                                            const std::function<void(std::vector<SecretName>&)>& change)
{
    // Read, changed and written back only if no thread or process has changed the names in between.
    for (int attempt = 0; attempt < maxChangeAttempts; ++attempt) {
        // Kept exactly as read, because both the condition of the write and the test after a
        // refusal compare against it.
        const QVariant stored = defaults.value(undeletedKey);
        std::vector<SecretName> names = undeletedIn(stored);
        change(names);
        QVariantList list;
        for (const SecretName& each : names)
            list.append(encoded(each));
        const QVariant changed = list.isEmpty() ? QVariant() : QVariant(list);
        if (defaults.setIf({{undeletedKey, changed}},
                           [&](const QVariantMap& current) { return current.value(undeletedKey) == stored; }))
            return true;
        // Refused with the names still as read: the file cannot be written.
        if (defaults.value(undeletedKey) == stored)
            return false;
    }
    // Each attempt lost to another writer; callers treat this like a file that cannot be written.
    return false;
}

} // namespace parvelo::store
