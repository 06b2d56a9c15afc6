#include "kits/acquiring/api/encryption/RSAEncryptor.h"

#include "platform/core/encoding/Base64.h"

#include <optional>
#include <utility>

namespace parvelo::acquiring {

RSAEncryptor::RSAEncryptor(crypto::RsaPublicKey publicKey)
    : m_publicKey(std::move(publicKey))
{
}

Result<RSAEncryptor, AcquiringSdkError> RSAEncryptor::make(const QString& publicKey)
{
    const auto der = decodeBase64(publicKey);
    const auto key = der ? crypto::RsaPublicKey::fromDer(*der) : std::nullopt;
    if (!key) {
        return std::unexpected(AcquiringSdkError::publicKey(publicKey));
    }
    return RSAEncryptor(*key);
}

Result<QString, RequestBuildingError> RSAEncryptor::encrypt(const QString& text) const
{
    const auto cipherText = m_publicKey.encryptPkcs1(text.toUtf8());
    if (!cipherText) {
        return std::unexpected(RequestBuildingError::cardDataEncryptionFailed);
    }
    return encodeBase64(*cipherText);
}

} // namespace parvelo::acquiring
