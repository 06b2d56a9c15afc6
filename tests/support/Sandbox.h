#pragma once

#include "tests/support/RecordedRequest.h"
#include "tests/support/SandboxScript.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace parvelo::test {

class SandboxProcess;

/// What a host presents in the TLS handshake.
enum class ServerCertificate {
    trusted,
    /// Valid, but for a key other than the host's real one.
    otherKey,
    /// The real key under another host name.
    wrongHost,
    /// The real key, expired in 2001.
    expired,
    unknownRoot,
    privateRoot,
    /// Valid, for an attacker's key, with the host's real certificate appended to the chain.
    forged,
};

/// Only `trusted` is among the system's roots. `private_` is for tests to use as an extra anchor.
enum class SandboxRoot { trusted, private_, unknown };

struct Traffic {
    int connections = 0;
    /// TLS handshakes that the server saw completed.
    int handshakes = 0;
    /// HTTP bytes, after decryption.
    qint64 receivedBytes = 0;
};

/// Runs the stand-ins for the remote services while it lives, and makes the process, web engine
/// included, trust them. All sandboxes of one process have the same keys and certificates.
///
/// Calls block and belong on the main thread. A wrong one (an unknown service or switch) throws.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// "https://<service>.parvelo.localhost:<port>" followed by the path.
    [[nodiscard]] QString url(const QString& service, const QString& path = {}) const;
    [[nodiscard]] QString host(const QString& service) const;
    [[nodiscard]] QJsonObject settings() const;
    /// Writes the settings and returns the file's path.
    [[nodiscard]] QString settingsFile() const;

    /// The requests so far whose path ends as given, oldest first.
    [[nodiscard]] std::vector<RecordedRequest> requests(const QString& service, const QString& path = {}) const;
    /// Runs the main loop until that many such requests have arrived.
    [[nodiscard]] bool waitForRequests(const QString& service, const QString& path = {}, std::size_t count = 1) const;
    /// One line for each request that any service refused as wrong.
    [[nodiscard]] QStringList refusals() const;
    [[nodiscard]] Traffic traffic(const QString& service) const;

    void script(const QString& service, const SandboxScript& script);
    /// Sends the held answers; the scripts given so far hold no more.
    void release(const QString& service);
    void clearScripts(const QString& service);

    [[nodiscard]] QJsonObject state(const QString& service) const;
    void setSwitch(const QString& service, const QString& name, const QJsonValue& value);
    /// Calls a method that the service marks with `@action`.
    QJsonValue call(const QString& service, const QString& action, const QJsonObject& arguments = {});

    /// Also closes the host's open connections.
    void presentCertificate(const QString& service, ServerCertificate certificate);
    /// Base64 of the SHA-256 of the leaf's SubjectPublicKeyInfo.
    [[nodiscard]] QString pin(const QString& service, ServerCertificate certificate = ServerCertificate::trusted) const;
    /// The presented chain: the leaf, which its root signs directly, without that root.
    [[nodiscard]] QByteArray chainPem(const QString& service,
                                      ServerCertificate certificate = ServerCertificate::trusted) const;
    [[nodiscard]] QString rootPin(SandboxRoot root = SandboxRoot::trusted) const;
    [[nodiscard]] QByteArray rootPem(SandboxRoot root = SandboxRoot::trusted) const;

private:
    std::unique_ptr<SandboxProcess> m_process;
    QJsonObject m_origins;
};

} // namespace parvelo::test
