/*
 * Generates P-256 key pairs and derives a shared secret with a peer's public key. The public half
 * is exposed through EcPublicKey, which also writes the JWK.
 */
#include "platform/crypto/jose/EcKeyPair.h"

#include "platform/core/CHandle.h"
#include "platform/crypto/OpenSslCall.h"

#include <openssl/evp.h>

#include <utility>

namespace parvelo::crypto {

Result<EcKeyPair, JoseError> EcKeyPair::generate()
{
    const OpenSslCall call;
    CHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key)
        return std::unexpected(JoseError::generateECKeyPairFail);
    return EcKeyPair(std::move(key));
}

EcKeyPair::EcKeyPair(std::shared_ptr<EVP_PKEY> key)
    : m_key(std::move(key))
{
}

EcPublicKey EcKeyPair::publicKey() const
{
    // Shares the pair's handle instead of extracting the public half; EcPublicKey::jwk writes out
    // only the two coordinates.
    return EcPublicKey(m_key);
}

Json::Object EcKeyPair::publicJwk() const
{
    return publicKey().jwk();
}

Result<QByteArray, JoseError> EcKeyPair::sharedSecret(const EcPublicKey& peer) const
{
    const OpenSslCall call;
    // Checked first, so that a P-384 peer is reported as a curve mismatch and not as a failed
    // derivation.
    if (EVP_PKEY_parameters_eq(m_key.get(), peer.m_key.get()) != 1)
        return std::unexpected(JoseError::curveMismatch);

    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(m_key.get(), nullptr));
    // For an EC key this is the size of the longest DER signature, 72 bytes for P-256. That
    // exceeds the 32-byte secret, so the result is cut to the length that OpenSSL reports.
    QByteArray secret(EVP_PKEY_get_size(m_key.get()), '\0');
    size_t length = secret.size();
    const bool agreed = context && EVP_PKEY_derive_init(context.get()) == 1
                        && EVP_PKEY_derive_set_peer(context.get(), peer.m_key.get()) == 1
                        && EVP_PKEY_derive(context.get(), writableBytesOf(secret), &length) == 1;
    if (!agreed)
        return std::unexpected(JoseError::deriveKeyFail);
    return secret.first(length);
}

} // namespace parvelo::crypto
