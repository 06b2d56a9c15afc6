#include "platform/crypto/RsaPublicKey.h"

#include "platform/core/CHandle.h"
#include "platform/crypto/OpenSslCall.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <utility>

namespace parvelo::crypto {

std::optional<RsaPublicKey> RsaPublicKey::fromDer(const QByteArray& der)
{
    const OpenSslCall call;
    const unsigned char* cursor = bytesOf(der);
    CHandle<EVP_PKEY, EVP_PKEY_free> key(d2i_PUBKEY(nullptr, &cursor, der.size()));
    if (!key) {
        cursor = bytesOf(der);
        key.reset(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, der.size()));
    }
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA") || cursor != bytesOf(der) + der.size())
        return std::nullopt;
    return RsaPublicKey(std::move(key));
}

RsaPublicKey::RsaPublicKey(std::shared_ptr<EVP_PKEY> key)
    : m_key(std::move(key))
{
}

int RsaPublicKey::blockSize() const
{
    return EVP_PKEY_get_size(m_key.get());
}

Result<QByteArray, CryptoError> RsaPublicKey::encryptPkcs1(const QByteArray& message) const
{
    if (message.size() > blockSize() - RSA_PKCS1_PADDING_SIZE)
        return std::unexpected(CryptoError::messageTooLong);

    const OpenSslCall call;
    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(m_key.get(), nullptr));
    QByteArray cipherText(blockSize(), Qt::Uninitialized);
    size_t length = cipherText.size();
    const bool encrypted =
        context && EVP_PKEY_encrypt_init(context.get()) == 1
        && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1
        && EVP_PKEY_encrypt(context.get(), writableBytesOf(cipherText), &length, bytesOf(message), message.size()) == 1;
    if (!encrypted)
        return std::unexpected(CryptoError::encryptionFailed);
    return cipherText;
}

} // namespace parvelo::crypto
