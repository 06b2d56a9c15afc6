#pragma once

#include "kits/acquiring/api/errors/AcquiringSdkError.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/crypto/RsaPublicKey.h"

#include <QString>

namespace parvelo::acquiring {

/// Encrypts card data for one terminal, with PKCS #1 version 1.5 padding, which is what the API decrypts.
class RSAEncryptor {
public:
    /// From the terminal's public key as Base64; white space makes the text unusable.
    [[nodiscard]] static Result<RSAEncryptor, AcquiringSdkError> make(const QString& publicKey);

    /// The Base64 of one cipher block. Fails for a text that does not fit into one.
    [[nodiscard]] Result<QString, RequestBuildingError> encrypt(const QString& text) const;

private:
    explicit RSAEncryptor(crypto::RsaPublicKey publicKey);

    crypto::RsaPublicKey m_publicKey;
};

} // namespace parvelo::acquiring
