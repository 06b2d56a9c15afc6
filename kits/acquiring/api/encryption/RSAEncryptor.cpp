/*
 * Wraps RSA in Base64 on both sides: the key comes in as Base64 of DER, the cipher text goes out
 * as Base64.
 */
#include "kits/acquiring/api/encryption/RSAEncryptor.h"

#include "platform/core/encoding/Base64.h"

namespace parvelo::acquiring {

std::optional<crypto::RsaPublicKey> RSAEncryptor::createPublicKey(const QString& publicKey)
{
    const auto der = decodeBase64(publicKey);
    return der ? crypto::RsaPublicKey::fromDer(*der) : std::nullopt;
}

std::optional<QString> RSAEncryptor::encrypt(const QString& text, const crypto::RsaPublicKey& publicKey)
{
    // The limit counts UTF-8 bytes, not characters: the padding takes 11, so a 2048-bit key leaves
    // 245.
    const auto cipherText = publicKey.encryptPkcs1(text.toUtf8());
    return cipherText ? std::optional(encodeBase64(*cipherText)) : std::nullopt;
}

} // namespace parvelo::acquiring
