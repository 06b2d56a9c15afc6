/*
 * Computes SHA-2 digests and HMACs in one call each and compares tags. Both computations map the
 * enumerator to an OpenSSL algorithm, size the result from it and let OpenSSL write straight into
 * that buffer. A failure counts as a programming error and is not returned, so callers get a plain
 * QByteArray.
 */
#include "platform/crypto/Digest.h"

#include "platform/core/ProgrammingError.h"
#include "platform/crypto/OpenSslCall.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace parvelo::crypto {

namespace {

const EVP_MD* implementationOf(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::sha256: return EVP_sha256();
    case HashAlgorithm::sha384: return EVP_sha384();
    case HashAlgorithm::sha512: return EVP_sha512();
    }
    programmingError("Unknown hash algorithm");
}

} // namespace

QByteArray digest(HashAlgorithm algorithm, const QByteArray& data)
{
    const EVP_MD* hash = implementationOf(algorithm);
    // Needs no initial value, as OpenSSL fills the whole size: 32 bytes for SHA-256, 48 for
    // SHA-384, 64 for SHA-512.
    QByteArray result(EVP_MD_get_size(hash), Qt::Uninitialized);
    if (EVP_Digest(data.constData(), data.size(), writableBytesOf(result), nullptr, hash, nullptr) != 1)
        programmingError("OpenSSL is configured without SHA-2");
    return result;
}

QByteArray sha256(const QByteArray& data)
{
    return digest(HashAlgorithm::sha256, data);
}

QByteArray hmac(HashAlgorithm algorithm, const QByteArray& key, const QByteArray& data)
{
    const EVP_MD* hash = implementationOf(algorithm);
    const auto keySize = static_cast<int>(key.size());
    QByteArray result(EVP_MD_get_size(hash), Qt::Uninitialized);
    if (!HMAC(hash, key.constData(), keySize, bytesOf(data), data.size(), writableBytesOf(result), nullptr))
        programmingError("OpenSSL is configured without HMAC");
    return result;
}

bool constantTimeEquals(const QByteArray& left, const QByteArray& right)
{
    // The sizes come first because CRYPTO_memcmp reads the same number of bytes from both sides.
    return left.size() == right.size() && CRYPTO_memcmp(left.constData(), right.constData(), left.size()) == 0;
}

} // namespace parvelo::crypto
