/*
 * Holds the key state of one transaction and moves it through a fixed order of calls.
 * getSdkEphemeralPublicKey creates the ephemeral pair, verifyAcsSignedContent trades that pair for
 * a content key, and encryptCReq and decryptCRes then work with the content key. encryptDeviceInfo
 * stands apart: it uses the directory server's certificate and touches neither stored key.
 */
#include "tds/keys/KeysContainer.h"

#include "platform/core/encoding/Uuid.h"
#include "platform/crypto/RsaPublicKey.h"
#include "platform/crypto/jose/ConcatKdf.h"
#include "platform/crypto/jose/Jwe.h"
#include "tds/errors/SdkError.h"
#include "tds/keys/AcsSignedContent.h"

namespace parvelo::tds {

namespace {

// Reported by both challenge operations when no verification has succeeded yet.
constexpr auto noCekMessage = "Can not get CEK.";

/// Not stock ECDH-ES: the protocol leaves AlgorithmID empty, and its headers say "dir".
Result<QByteArray> deriveCek(const crypto::EcKeyPair& own, const crypto::EcPublicKey& peer, const QString& partyVInfo)
{
    // Both sides must feed in the same partyVInfo, or they end up with different keys. Device info
    // uses the directory server ID here, the challenge the SDK reference number. A failed key
    // agreement is passed on unchanged.
    return mapValue(own.sharedSecret(peer), [&](const QByteArray& secret) {
        return crypto::concatKdf(crypto::HashAlgorithm::sha256, secret, crypto::Jwe::keyBits,
                                 {.partyVInfo = partyVInfo.toUtf8()});
    });
}

Result<QByteArray> encryptDeviceInfoRSA(const QByteArray& json, const QByteArray& publicKeyDer)
{
    const auto recipient = crypto::RsaPublicKey::fromDer(publicKeyDer);
    if (!recipient) {
        return invalidInput("Can not create RSAOAEP256 encrypter.");
    }
    return crypto::Jwe::encryptForRecipient(json, *recipient);
}

Result<QByteArray> encryptDeviceInfoEC(const QByteArray& json, const QByteArray& publicKeyDer,
                                       const std::optional<QString>& directoryServerID)
{
    // A new pair for each call, unrelated to the transaction's ephemeral pair; its private half is
    // gone when the function returns.
    const auto keyPair = crypto::EcKeyPair::generate();
    if (!keyPair) {
        return std::unexpected(keyPair.error());
    }
    const auto recipient = crypto::EcPublicKey::fromDer(publicKeyDer);
    if (!recipient) {
        return std::unexpected(recipient.error());
    }
    // The ID takes part in the key derivation, so this path cannot go on without it; the RSA path
    // has no use for it.
    if (!directoryServerID) {
        return invalidInput("Can not calculate partyVInfo.");
    }
    const auto cek = deriveCek(*keyPair, *recipient, *directoryServerID);
    if (!cek) {
        return std::unexpected(cek.error());
    }
    // The public half travels in the header, since the recipient needs it to derive the same key.
    Json::Object epk = keyPair->publicJwk();
    epk.set("kid", makeUuidString());
    return crypto::Jwe::encryptDirect(json, *cek, {{"epk", epk}});
}

} // namespace

KeysContainer::KeysContainer(DirectoryServerCerts certs)
    : m_certs(std::move(certs))
{
}

Result<QString> KeysContainer::encryptDeviceInfo(const QByteArray& json) const
{
    const auto certificate = m_certs.encryptionCertificate();
    if (!certificate) {
        return std::unexpected(certificate.error());
    }
    const QByteArray publicKey = certificate->subjectPublicKeyInfo();
    // Any algorithm other than RSA takes the elliptic curve path.
    const auto jwe = m_certs.algorithm() == CertAlgorithm::RSA
                         ? encryptDeviceInfoRSA(json, publicKey)
                         : encryptDeviceInfoEC(json, publicKey, m_certs.directoryServerID());
    // A compact JWE consists of base64url characters and dots, so Latin-1 loses nothing.
    return mapValue(jwe, [](const QByteArray& compact) { return QString::fromLatin1(compact); });
}

Result<QString> KeysContainer::getSdkEphemeralPublicKey()
{
    // The pair is kept, because verification later needs the private half of the very key that was
    // handed out. After a successful verification the member is empty, and the next call starts a
    // new pair.
    if (!m_ephemeralKeyPair) {
        const auto keyPair = crypto::EcKeyPair::generate();
        if (!keyPair) {
            return std::unexpected(keyPair.error());
        }
        m_ephemeralKeyPair = *keyPair;
    }
    return QString::fromUtf8(Json(m_ephemeralKeyPair->publicJwk()).serialize());
}

Result<QString> KeysContainer::verifyAcsSignedContent(const QString& compactJws, const QString& sdkReferenceNumber)
{
    const auto content = AcsSignedContent::verify(compactJws, [this] { return m_certs.rootCertificate(); });
    if (!content) {
        return std::unexpected(content.error());
    }
    // Also reached on a second verification after a successful one, unless a new public key has
    // been requested in between.
    if (!m_ephemeralKeyPair) {
        return invalidInput("Can not get private key from ephemeral KeyPair.");
    }
    // Else a signed content that the ACS made for another transaction could be replayed into this one.
    if (content->sdkEphemPubKey != m_ephemeralKeyPair->publicKey()) {
        return invalidAcsSignedContent();
    }
    const auto cek = deriveCek(*m_ephemeralKeyPair, content->acsEphemPubKey, sdkReferenceNumber);
    if (!cek) {
        return std::unexpected(cek.error());
    }
    // Both members change only after every step has succeeded. A failure above leaves the
    // ephemeral pair in place, along with any content key from before.
    m_cek = *cek;
    m_ephemeralKeyPair.reset();
    return content->acsURL;
}

Result<QByteArray> KeysContainer::encryptCReq(const QByteArray& json, const QString& kid) const
{
    if (!m_cek) {
        return invalidInput(noCekMessage);
    }
    return crypto::Jwe::encryptDirect(json, *m_cek, {{"kid", kid}});
}

Result<QByteArray> KeysContainer::decryptCRes(const QByteArray& compactJwe) const
{
    // Parsing comes before the key check, so a malformed message is reported as such even when
    // there is no content key.
    const auto jwe = crypto::Jwe::parse(compactJwe);
    if (!jwe) {
        return std::unexpected(jwe.error());
    }
    if (!m_cek) {
        return invalidInput(noCekMessage);
    }
    return jwe->decryptDirect(*m_cek, mostMessageBytes);
}

} // namespace parvelo::tds
