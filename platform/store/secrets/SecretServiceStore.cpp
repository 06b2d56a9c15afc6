#include "platform/store/secrets/SecretServiceStore.h"

#include "platform/core/CHandle.h"
#include "platform/core/dispatch/ThreadPool.h"

#include <libsecret/secret.h>
#include <mutex>
#include <utility>

namespace parvelo::store {

namespace {

constexpr auto applicationAttribute = "application";
constexpr auto accountAttribute = "account";
constexpr auto serviceAttribute = "service";
constexpr auto accessGroupAttribute = "access-group";
constexpr auto contentType = "application/octet-stream";

constexpr SecretSchema schema{
    .name = "com.parvelo.sdk.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{applicationAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {accountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {serviceAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                   {accessGroupAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

using Attributes = CHandle<GHashTable, g_hash_table_unref>;
using Value = CHandle<SecretValue, secret_value_unref>;

/// An add is a search followed by a store, which no other add may come between.
std::mutex addingMutex;

/// Given to every call, and cancelled as the process exits: a call that still waits for the bus, or for a daemon that
/// the bus starts, then ends at once instead of running on while the process tears down what it returns to.
GCancellable* untilExit()
{
    // Never freed: a call may still hold it while the process exits.
    static GCancellable* const cancellable = [] {
        GCancellable* made = g_cancellable_new();
        ThreadPool::instance().atStop([made] { g_cancellable_cancel(made); });
        return made;
    }();
    return cancellable;
}

Attributes attributesOf(const QString& applicationId, const SecretName& name)
{
    Attributes attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    const auto insert = [&](const char* key, const std::optional<QString>& value) {
        if (value)
            g_hash_table_insert(attributes.get(), g_strdup(key), g_strdup(value->toUtf8().constData()));
    };
    insert(applicationAttribute, applicationId);
    insert(accountAttribute, name.account);
    insert(serviceAttribute, name.service);
    insert(accessGroupAttribute, name.accessGroup);
    return attributes;
}

/// Frees the error. libsecret reports a search without a match as a failure without an error.
std::unexpected<SecretStoreError> failureFrom(GError* error)
{
    if (!error)
        return std::unexpected(SecretStoreError::notFound);
    const bool lostService = error->domain == G_DBUS_ERROR || error->domain == G_IO_ERROR;
    g_error_free(error);
    return std::unexpected(lostService ? SecretStoreError::unavailable : SecretStoreError::failed);
}

/// How many items that match are in a locked keyring, which neither a lookup nor a clearing reaches.
Result<int, SecretStoreError> lockedItems(const Attributes& attributes)
{
    GError* error = nullptr;
    GList* items =
        secret_service_search_sync(nullptr, &schema, attributes.get(), SECRET_SEARCH_ALL, untilExit(), &error);
    if (error)
        return failureFrom(error);
    int locked = 0;
    for (const GList* each = items; each; each = each->next)
        locked += secret_item_get_locked(SECRET_ITEM(each->data)) ? 1 : 0;
    g_list_free_full(items, g_object_unref);
    return locked;
}

} // namespace

bool SecretServiceStore::isAvailable()
{
    const CHandle<SecretService, g_object_unref> service(
        secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, untilExit(), nullptr));
    return service != nullptr;
}

SecretServiceStore::SecretServiceStore(QString applicationId)
    : m_applicationId(std::move(applicationId))
{
}

Result<void, SecretStoreError> SecretServiceStore::add(const SecretName& name, const QByteArray& secret)
{
    const std::scoped_lock lock(addingMutex);
    const auto existing = find(name.completed());
    if (existing)
        return std::unexpected(SecretStoreError::duplicate);
    if (existing.error() != SecretStoreError::notFound)
        return std::unexpected(existing.error());

    const Attributes attributes = attributesOf(m_applicationId, name.completed());
    const QByteArray label = QString("ParveloSDK (%1)").arg(m_applicationId).toUtf8();
    const Value value(secret_value_new(secret.constData(), secret.size(), contentType));
    GError* error = nullptr;
    if (secret_service_store_sync(nullptr, &schema, attributes.get(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                  value.get(), untilExit(), &error))
        return {};
    return error ? failureFrom(error) : std::unexpected(SecretStoreError::failed);
}

Result<QByteArray, SecretStoreError> SecretServiceStore::find(const SecretName& name)
{
    const Attributes attributes = attributesOf(m_applicationId, name);
    GError* error = nullptr;
    const Value value(secret_service_lookup_sync(nullptr, &schema, attributes.get(), untilExit(), &error));
    if (!value)
        return failureFrom(error);

    gsize length = 0;
    const char* bytes = secret_value_get(value.get(), &length);
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

Result<void, SecretStoreError> SecretServiceStore::remove(const SecretName& name)
{
    // A search may have the keyring unlocked, which a clearing does not.
    const auto existing = find(name);
    if (!existing && existing.error() != SecretStoreError::notFound)
        return std::unexpected(existing.error());

    const Attributes attributes = attributesOf(m_applicationId, name);
    if (existing) {
        GError* error = nullptr;
        if (!secret_service_clear_sync(nullptr, &schema, attributes.get(), untilExit(), &error) && error)
            return failureFrom(error);
    }

    // Both pass over the items of a locked keyring; only a search for all of them shows that they are still there.
    const auto left = lockedItems(attributes);
    if (!left)
        return std::unexpected(left.error());
    if (*left > 0)
        return std::unexpected(SecretStoreError::locked);
    if (!existing)
        return std::unexpected(SecretStoreError::notFound);
    return {};
}

} // namespace parvelo::store
