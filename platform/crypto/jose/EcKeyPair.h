#pragma once

#include "platform/crypto/jose/EcPublicKey.h"

namespace parvelo::crypto {

/// An ephemeral P-256 key pair. The private half never leaves memory.
class EcKeyPair {
public:
    [[nodiscard]] static Result<EcKeyPair, JoseError> generate();

    [[nodiscard]] EcPublicKey publicKey() const;
    /// "kty", "crv", "x" and "y".
    [[nodiscard]] Json::Object publicJwk() const;

    /// ECDH: the x coordinate of the shared point.
    [[nodiscard]] Result<QByteArray, JoseError> sharedSecret(const EcPublicKey& peer) const;

private:
    explicit EcKeyPair(std::shared_ptr<evp_pkey_st> key);

    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace parvelo::crypto
