#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/jose/EcKeyPair.h"
#include "tds/keys/DirectoryServerCerts.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace parvelo::tds {

/// The keys of one transaction, and every step that needs them.
class KeysContainer {
public:
    explicit KeysContainer(DirectoryServerCerts certs);

    /// A compact JWE for the directory server.
    [[nodiscard]] Result<QString> encryptDeviceInfo(const QByteArray& json) const;

    /// A JWK as JSON text; the same until a verification has used the key up.
    [[nodiscard]] Result<QString> getSdkEphemeralPublicKey();

    /// Agrees on the challenge's content key, drops the ephemeral key and gives the ACS's address.
    [[nodiscard]] Result<QString> verifyAcsSignedContent(const QString& compactJws, const QString& sdkReferenceNumber);

    [[nodiscard]] Result<QByteArray> encryptCReq(const QByteArray& json, const QString& kid) const;
    [[nodiscard]] Result<QByteArray> decryptCRes(const QByteArray& compactJwe) const;

private:
    DirectoryServerCerts m_certs;
    std::optional<crypto::EcKeyPair> m_ephemeralKeyPair;
    std::optional<QByteArray> m_cek;
};

} // namespace parvelo::tds
