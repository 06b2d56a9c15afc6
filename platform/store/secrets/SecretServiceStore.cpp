#include "platform/store/secrets/SecretServiceStore.h"

#include "platform/core/CHandle.h"
#include "platform/core/dispatch/ThreadPool.h"

#include <cstring>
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

/// The same attributes, whatever schema an item names. A keyring that its daemon found locked as it started matches
/// a search against the attributes of its items only, among which the schema's name is not: a search that asks for
/// the name lists none of its items.
constexpr SecretSchema anySchema = [] {
    SecretSchema any = schema;
    any.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    return any;
}();

/// What a call that may have the desktop ask the user, to unlock the keyring or to make one, is given instead:
/// libsecret's cancelling of an open question to unlock returns its task twice, a GLib critical at exit and a crash in
/// a host that makes criticals fatal. Such a call runs off the main thread, and one that still waits as the process
/// exits ends with it.
GCancellable* const mayAsk = nullptr;

using Attributes = CHandle<GHashTable, g_hash_table_unref>;
using Value = CHandle<SecretValue, secret_value_unref>;

/// An add is a search followed by a store, which no other add may come between.
std::mutex addingMutex;

/// Given to every call that never has the desktop ask the user, and cancelled as the process exits: a call that still
/// waits for the bus, or for a daemon that the bus starts, then ends at once instead of running on while the process
/// tears down what it returns to.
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

void freeItems(GList* items)
{
    g_list_free_full(items, g_object_unref);
}

using Items = CHandle<GList, freeItems>;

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
                                  value.get(), mayAsk, &error))
        return {};
    return error ? failureFrom(error) : std::unexpected(SecretStoreError::failed);
}

Result<QByteArray, SecretStoreError> SecretServiceStore::find(const SecretName& name)
{
    const Attributes attributes = attributesOf(m_applicationId, name);
    GError* error = nullptr;
    const Value value(secret_service_lookup_sync(nullptr, &schema, attributes.get(), mayAsk, &error));
    if (!value)
        return failureFrom(error);

    gsize length = 0;
    const char* bytes = secret_value_get(value.get(), &length);
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

Result<void, SecretStoreError> SecretServiceStore::remove(const SecretName& name)
{
    // Each item is deleted on its own: a clearing of all that match, cancelled as the process exits, has GIO return
    // its task twice, which is a critical at exit and a crash in a host that makes criticals fatal.
    const Attributes attributes = attributesOf(m_applicationId, name);
    GError* error = nullptr;
    // Items of a locked keyring are found too, since the search leaves out the schema's name, and left to it: asking
    // the desktop to unlock it would ask once for each name that a launch deletes, unasked for, and libsecret's
    // cancelling of that question as the process exits returns its task twice. An unlocked item is deleted only if it
    // is of the SDK's own schema.
    const Items items(
        secret_service_search_sync(nullptr, &anySchema, attributes.get(), SECRET_SEARCH_ALL, untilExit(), &error));
    if (error)
        return failureFrom(error);
    if (!items)
        return std::unexpected(SecretStoreError::notFound);

    bool anyLocked = false;
    bool anyDeleted = false;
    for (const GList* each = items.get(); each; each = each->next) {
        SecretItem* item = SECRET_ITEM(each->data);
        if (secret_item_get_locked(item)) {
            anyLocked = true;
            continue;
        }
        const CHandle<gchar, g_free> schemaName(secret_item_get_schema_name(item));
        if (!schemaName || std::strcmp(schemaName.get(), schema.name) != 0)
            continue;
        if (!secret_item_delete_sync(item, untilExit(), &error))
            return error ? failureFrom(error) : std::unexpected(SecretStoreError::failed);
        anyDeleted = true;
    }
    if (anyLocked)
        return std::unexpected(SecretStoreError::locked);
    if (!anyDeleted)
        return std::unexpected(SecretStoreError::notFound);
    return {};
}

} // namespace parvelo::store
