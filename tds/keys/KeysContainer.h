#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/jose/EcKeyPair.h"
#include "tds/keys/DirectoryServerCerts.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace parvelo::tds {

/// The longest message from the ACS that is read, decrypted and unpacked. A response with every element at its longest
/// (two pages of 100 000 characters, ten extensions of 8 KiB, the texts and a select screen's options) fits.
inline constexpr qsizetype mostMessageBytes = 512 * 1024;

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
    /// Fails with `JoseError::payloadTooLong` past `mostMessageBytes`, which it does not unpack much beyond.
    [[nodiscard]] Result<QByteArray> decryptCRes(const QByteArray& compactJwe) const;

private:
    DirectoryServerCerts m_certs;
    std::optional<crypto::EcKeyPair> m_ephemeralKeyPair;
    std::optional<QByteArray> m_cek;
};

} // namespace parvelo::tds
