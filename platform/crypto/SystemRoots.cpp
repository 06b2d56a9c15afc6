/*
 * Loads OpenSSL's default root certificates into a store and caches it for the whole process. Each
 * call works out the current source and reloads if it differs from the one the cached store came
 * from. Callers share ownership of the store, so one replaced in the cache lives on until its last
 * user lets go.
 */
#include "platform/crypto/SystemRoots.h"

#include "platform/core/Guarded.h"
#include "platform/crypto/OpenSslCall.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <openssl/x509.h>

namespace parvelo::crypto {

namespace {

// Tells whether cached roots are stale: the file counts by name and modification time, the
// directory by name.
struct RootSource {
    QString file;
    QDateTime fileModified;
    QString directory;

    bool operator==(const RootSource&) const = default;
};

struct LoadedRoots {
    RootSource source;
    std::shared_ptr<X509_STORE> store;
};

RootSource currentSource()
{
    const QString file = qEnvironmentVariable(X509_get_default_cert_file_env(), X509_get_default_cert_file());
    return {file, QFileInfo(file).lastModified(), qEnvironmentVariable(X509_get_default_cert_dir_env())};
}

std::shared_ptr<X509_STORE> loadRoots()
{
    const OpenSslCall call;
    std::shared_ptr<X509_STORE> store(X509_STORE_new(), X509_STORE_free);
    if (store)
        X509_STORE_set_default_paths(store.get());
    return store;
}

} // namespace

std::shared_ptr<X509_STORE> systemRoots()
{
    // Never destroyed: a handshake may still be under way while the process exits.
    static auto& cache = *new Guarded<LoadedRoots>;

    const RootSource source = currentSource();
    return cache.with([&](LoadedRoots& loaded) {
        // A store that could not be created stays null, so the next call tries again.
        if (!loaded.store || loaded.source != source)
            loaded = {source, loadRoots()};
        return loaded.store;
    });
}

} // namespace parvelo::crypto
