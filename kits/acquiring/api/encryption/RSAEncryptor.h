#pragma once

#include "platform/crypto/RsaPublicKey.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// Encrypts card data with PKCS #1 version 1.5 padding, which is what the API decrypts.
class RSAEncryptor {
public:
    /// From Base64; white space makes the text unusable.
    [[nodiscard]] static std::optional<crypto::RsaPublicKey> createPublicKey(const QString& publicKey);

    /// The Base64 of one cipher block; none for a text that does not fit into one.
    [[nodiscard]] static std::optional<QString> encrypt(const QString& text, const crypto::RsaPublicKey& publicKey);
};

} // namespace parvelo::acquiring
