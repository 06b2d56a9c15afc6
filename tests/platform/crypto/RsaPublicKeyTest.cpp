/*
 * Checks public-key encryption against OpenSSL itself: key pairs are generated on the spot, the
 * public half goes as DER to the key class, and what that encrypts is decrypted again with the
 * private half. A second test feeds it input that it must refuse.
 */
#include "platform/crypto/RsaPublicKey.h"

#include "platform/core/CHandle.h"
#include "platform/crypto/OpenSslCall.h"

#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace parvelo::crypto {
namespace {

using KeyPair = CHandle<EVP_PKEY, EVP_PKEY_free>;

QByteArray publicDer(const KeyPair& key, int (*encode)(const EVP_PKEY*, unsigned char**))
{
    // Without a buffer the encoder only returns the length. The second call moves the pointer it
    // is given past the end, hence a separate `cursor`.
    QByteArray der(encode(key.get(), nullptr), '\0');
    unsigned char* cursor = writableBytesOf(der);
    encode(key.get(), &cursor);
    return der;
}

QByteArray decrypt(const KeyPair& key, const QByteArray& cipherText)
{
    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    QByteArray message(cipherText.size(), '\0');
    size_t length = message.size();
    EVP_PKEY_decrypt_init(context.get());
    EXPECT_EQ(
        EVP_PKEY_decrypt(context.get(), writableBytesOf(message), &length, bytesOf(cipherText), cipherText.size()), 1);
    return message.left(static_cast<qsizetype>(length));
}

TEST(RsaPublicKey, EncryptsUpToABlockWithAKeyInEitherForm)
{
    const KeyPair pair(EVP_RSA_gen(2048));
    // PKCS #1 v1.5 padding takes at least 11 bytes of a block: 2048 bits are 256 bytes, and 256 -
    // 11 = 245.
    const QByteArray longest(245, 'x');

    for (const auto encode : {i2d_PUBKEY, i2d_PublicKey}) {
        const RsaPublicKey key = RsaPublicKey::fromDer(publicDer(pair, encode)).value();
        EXPECT_EQ(key.blockSize(), 256);
        EXPECT_EQ(decrypt(pair, key.encryptPkcs1(longest).value()), longest);
        EXPECT_EQ(key.encryptPkcs1(longest + 'x'), std::unexpected(CryptoError::messageTooLong));
    }
}

TEST(RsaPublicKey, RefusesAnythingElseAndLeavesNoErrorBehind)
{
    const QByteArray rsa = publicDer(KeyPair(EVP_RSA_gen(1024)), i2d_PUBKEY);
    const QByteArray elliptic = publicDer(KeyPair(EVP_EC_gen("P-256")), i2d_PUBKEY);

    // Cut short, followed by a stray byte, and well formed but not RSA.
    for (const QByteArray& der : {QByteArray(), QByteArray("junk"), rsa.chopped(1), rsa + 'x', elliptic})
        EXPECT_FALSE(RsaPublicKey::fromDer(der)) << der.toHex().constData();
    EXPECT_EQ(ERR_peek_error(), 0U);
}

} // namespace
} // namespace parvelo::crypto
