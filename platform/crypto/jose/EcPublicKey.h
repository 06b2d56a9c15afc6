#pragma once

#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/crypto/jose/JoseError.h"

#include <QByteArray>

#include <memory>

struct evp_pkey_st;

namespace parvelo::crypto {

/// An immutable point of P-256, P-384 or P-521; cheap to copy and usable from any thread.
class EcPublicKey {
public:
    /// Reads a JWK (RFC 7518, 6.2.1). A point that is not on its curve is refused.
    [[nodiscard]] static Result<EcPublicKey, JoseError> fromJwk(const Json& jwk);
    /// Reads a `SubjectPublicKeyInfo`. A curve given by explicit parameters is taken only when they are P-256's.
    [[nodiscard]] static Result<EcPublicKey, JoseError> fromDer(const QByteArray& der);

    /// "kty", "crv", "x" and "y".
    [[nodiscard]] Json::Object jwk() const;

    /// ECDSA on P-256 with SHA-256; the signature is r and s, 32 bytes each.
    [[nodiscard]] bool verifyP256Sha256(const QByteArray& message, const QByteArray& signature) const;

    /// The same curve and point.
    [[nodiscard]] bool operator==(const EcPublicKey& other) const;

private:
    friend class EcKeyPair;

    explicit EcPublicKey(std::shared_ptr<evp_pkey_st> key);

    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace parvelo::crypto
