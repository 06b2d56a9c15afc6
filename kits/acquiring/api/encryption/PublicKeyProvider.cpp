/*
 * Parses the configured key up front, so that a bad one shows when the provider is made and not at
 * the first encryption.
 */
#include "kits/acquiring/api/encryption/PublicKeyProvider.h"

#include "kits/acquiring/api/encryption/RSAEncryptor.h"

namespace parvelo::acquiring {

Result<PublicKeyProvider, AcquiringSdkError> PublicKeyProvider::make(const QString& text)
{
    const auto key = RSAEncryptor::createPublicKey(text);
    if (!key) {
        return std::unexpected(AcquiringSdkError::publicKey(text));
    }
    return PublicKeyProvider{*key};
}

} // namespace parvelo::acquiring
