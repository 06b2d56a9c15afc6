/*
 * Fills a buffer from OpenSSL's random generator and, if that fails, returns an error instead of
 * the unfilled buffer.
 */
#include "platform/crypto/Random.h"

#include "platform/crypto/OpenSslCall.h"

#include <openssl/rand.h>

namespace parvelo::crypto {

Result<QByteArray, CryptoError> randomBytes(int count)
{
    const OpenSslCall call;
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(writableBytesOf(bytes), count) != 1)
        return std::unexpected(CryptoError::randomSourceFailed);
    return bytes;
}

} // namespace parvelo::crypto
