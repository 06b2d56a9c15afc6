#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/CryptoError.h"

#include <QByteArray>
#include <memory>
#include <optional>

struct evp_pkey_st;

namespace parvelo::crypto {

/// An immutable RSA public key; cheap to copy and usable from any thread.
class RsaPublicKey {
public:
    /// Reads a PKCS #1 `RSAPublicKey` or a `SubjectPublicKeyInfo`. None for anything else, keys of other kinds
    /// included.
    [[nodiscard]] static std::optional<RsaPublicKey> fromDer(const QByteArray& der);

    /// The length of the modulus, and so of every cipher text, in bytes.
    [[nodiscard]] int blockSize() const;

    /// RSAES-PKCS1-v1_5. The message may be at most `blockSize() - 11` bytes long.
    [[nodiscard]] Result<QByteArray, CryptoError> encryptPkcs1(const QByteArray& message) const;

    /// RSAES-OAEP with SHA-256 and MGF1 on SHA-256. The message may be at most `blockSize() - 66` bytes long.
    [[nodiscard]] Result<QByteArray, CryptoError> encryptOaepSha256(const QByteArray& message) const;

    /// RSASSA-PSS with SHA-256, MGF1 on SHA-256 and a salt as long as the digest.
    [[nodiscard]] bool verifyPssSha256(const QByteArray& message, const QByteArray& signature) const;

private:
    explicit RsaPublicKey(std::shared_ptr<evp_pkey_st> key);

    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace parvelo::crypto
