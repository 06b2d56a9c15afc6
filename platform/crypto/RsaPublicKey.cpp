/*
 * Reads RSA public keys from DER, encrypts with them and verifies PSS signatures. Both encryption
 * methods go through one helper and differ only in the padding and the bytes it costs. Copies of a
 * key share one EVP_PKEY, which the methods only read.
 */
#include "platform/crypto/RsaPublicKey.h"

#include "platform/core/CHandle.h"
#include "platform/crypto/OpenSslCall.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <utility>

namespace parvelo::crypto {

namespace {

// Two digests and two bytes: 2 * 32 + 2 = 66, so a 2048-bit key (256 bytes) takes messages of up
// to 190 bytes.
constexpr int oaepSha256PaddingSize = 2 * SHA256_DIGEST_LENGTH + 2;

Result<QByteArray, CryptoError> encrypt(EVP_PKEY* key, const QByteArray& message, int padding, int paddingSize)
{
    QByteArray cipherText(EVP_PKEY_get_size(key), Qt::Uninitialized);
    // Tested before OpenSSL is called, so that an oversized message gets its own error. The sizes
    // are signed: if the padding alone exceeds the block, the limit is negative and even an empty
    // message is refused.
    if (message.size() > cipherText.size() - paddingSize)
        return std::unexpected(CryptoError::messageTooLong);

    const OpenSslCall call;
    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key, nullptr));
    size_t length = cipherText.size();
    // The order matters: the padding can be set only after the init call, and the OAEP digest only
    // once OAEP is chosen. MGF1 uses the OAEP digest unless told otherwise.
    const bool encrypted =
        context && EVP_PKEY_encrypt_init(context.get()) == 1
        && EVP_PKEY_CTX_set_rsa_padding(context.get(), padding) == 1
        && (padding != RSA_PKCS1_OAEP_PADDING || EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) == 1)
        && EVP_PKEY_encrypt(context.get(), writableBytesOf(cipherText), &length, bytesOf(message), message.size()) == 1;
    if (!encrypted)
        return std::unexpected(CryptoError::encryptionFailed);
    return cipherText;
}

} // namespace

std::optional<RsaPublicKey> RsaPublicKey::fromDer(const QByteArray& der)
{
    const OpenSslCall call;
    const unsigned char* cursor = bytesOf(der);
    CHandle<EVP_PKEY, EVP_PKEY_free> key(d2i_PUBKEY(nullptr, &cursor, der.size()));
    if (!key) {
        // The second attempt, as a bare PKCS #1 key, must start from the first byte again.
        cursor = bytesOf(der);
        key.reset(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, der.size()));
    }
    // d2i_PUBKEY accepts keys of other kinds, hence the type check. The cursor stops after the
    // parsed structure, so trailing bytes are refused too.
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
    return encrypt(m_key.get(), message, RSA_PKCS1_PADDING, RSA_PKCS1_PADDING_SIZE);
}

Result<QByteArray, CryptoError> RsaPublicKey::encryptOaepSha256(const QByteArray& message) const
{
    return encrypt(m_key.get(), message, RSA_PKCS1_OAEP_PADDING, oaepSha256PaddingSize);
}

bool RsaPublicKey::verifyPssSha256(const QByteArray& message, const QByteArray& signature) const
{
    const OpenSslCall call;
    const CHandle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* options = nullptr;
    // The context owns `options`, so it is not freed here. Padding and salt length must be set
    // between init and verification. A bad signature and a failed setup step both give false.
    return context && EVP_DigestVerifyInit(context.get(), &options, EVP_sha256(), nullptr, m_key.get()) == 1
           && EVP_PKEY_CTX_set_rsa_padding(options, RSA_PKCS1_PSS_PADDING) == 1
           && EVP_PKEY_CTX_set_rsa_pss_saltlen(options, RSA_PSS_SALTLEN_DIGEST) == 1
           && EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(message), message.size())
                  == 1;
}

} // namespace parvelo::crypto
