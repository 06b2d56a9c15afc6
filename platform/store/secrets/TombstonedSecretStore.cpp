#include "platform/store/secrets/TombstonedSecretStore.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace parvelo::store {

namespace {

constexpr auto undeletedKey = "com.parvelo.sdk.undeletedSecrets";
constexpr auto accountField = "account";
constexpr auto serviceField = "service";
constexpr auto accessGroupField = "accessGroup";

/// Whether some secret could have both names. A part that one of them leaves out matches anything.
bool mayMatch(const SecretName& left, const SecretName& right)
{
    const auto agree = [](const std::optional<QString>& one, const std::optional<QString>& other) {
        return !one || !other || one == other;
    };
    return left.account == right.account && agree(left.service, right.service)
           && agree(left.accessGroup, right.accessGroup);
}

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
    if (!deleteUndeletedMatching(name.completed()))
        return std::unexpected(SecretStoreError::failed);
    return m_store->add(name, secret);
}

Result<QByteArray, SecretStoreError> TombstonedSecretStore::find(const SecretName& name)
{
    const std::scoped_lock lock(m_mutex);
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

    std::vector<SecretName> names = undeleted();
    if (std::ranges::find(names, name) == names.end())
        names.push_back(name);
    if (!keep(names))
        return removal;
    return {};
}

Result<void, SecretStoreError> TombstonedSecretStore::removeAll(const std::vector<SecretName>& names)
{
    const std::scoped_lock lock(m_mutex);
    std::vector<SecretName> noted = undeleted();
    for (const SecretName& each : names) {
        if (std::ranges::find(noted, each) == noted.end())
            noted.push_back(each);
    }
    if (!keep(noted)) {
        Result<void, SecretStoreError> outcome;
        for (const SecretName& each : names) {
            const auto removal = m_store->remove(each);
            if (outcome && !removal && removal.error() != SecretStoreError::notFound)
                outcome = removal;
        }
        return outcome;
    }
    deleteUndeletedWhere([&](const SecretName& each) { return std::ranges::find(names, each) != names.end(); });
    return {};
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
    return std::ranges::none_of(left, [&](const SecretName& each) { return mayMatch(each, name); });
}

std::vector<SecretName>
TombstonedSecretStore::deleteUndeletedWhere(const std::function<bool(const SecretName&)>& isAsked)
{
    const std::vector<SecretName> names = undeleted();
    std::vector<SecretName> left;
    for (const SecretName& each : names) {
        if (isAsked(each)) {
            const auto removal = m_store->remove(each);
            if (removal || removal.error() == SecretStoreError::notFound)
                continue;
        }
        left.push_back(each);
    }
    if (left.size() < names.size())
        keep(left);
    return left;
}

std::vector<SecretName> TombstonedSecretStore::undeleted() const
{
    std::vector<SecretName> names;
    for (const QVariant& each : m_defaults->value(undeletedKey).toList())
        names.push_back(decoded(each.toMap()));
    return names;
}

bool TombstonedSecretStore::keep(const std::vector<SecretName>& names)
{
    QVariantList list;
    for (const SecretName& each : names)
        list.append(encoded(each));
    return m_defaults->set(undeletedKey, list.isEmpty() ? QVariant() : QVariant(list));
}

} // namespace parvelo::store
