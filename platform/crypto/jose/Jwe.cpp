/*
 * Writes and reads five-part encrypted messages with AES-128-CBC for secrecy and a truncated
 * HMAC-SHA-256 for integrity. Both ways of encrypting build a header and a key and end in one
 * sealing step, which enciphers first and then computes the tag over the result. Reading runs the
 * other way round: the header and the sizes are checked, then the tag, and only then is the text
 * deciphered and, if need be, inflated. The two directions share the cipher and tag helpers, which
 * rely on their callers having checked the key's length.
 */
#include "platform/crypto/jose/Jwe.h"

#include "platform/core/CHandle.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/encoding/Compression.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/OpenSslCall.h"
#include "platform/crypto/Random.h"

#include <QtEndian>
#include <openssl/evp.h>

#include <climits>
#include <utility>

namespace parvelo::crypto {

namespace {

// The order is that of the parts in the compact form, since the values index the parsed segments.
// segmentCount must stay last: it is 5, the number of parts that parse asks for.
enum Segment { headerSegment, keySegment, vectorSegment, cipherTextSegment, tagSegment, segmentCount };

constexpr auto directAlgorithm = "dir";
constexpr auto contentEncryption = "A128CBC-HS256";
constexpr auto deflate = "DEF";
// 256 bits make 32 bytes: the first 16 key the tag, the last 16 the cipher.
constexpr int keySize = Jwe::keyBits / CHAR_BIT;
/// Of an AES block, the initialisation vector, the tag and each half of the key.
constexpr int blockSize = 16;

// The values are those that EVP_CipherInit takes as its last argument, so they must not change.
enum class Direction { decrypt = 0, encrypt = 1 };

/// AES-128-CBC under the second half of the key.
std::optional<QByteArray> cipher(Direction direction, const QByteArray& key, const QByteArray& vector,
                                 const QByteArray& input)
{
    // Needs a key of 32 bytes and a vector of 16, as OpenSSL gets bare pointers and cannot check
    // the lengths. None means that a step failed, which on decryption includes wrong padding.
    const OpenSslCall call;
    const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // The padding adds 1 to 16 bytes, so one block of room is enough: 20 bytes of input become 32.
    // On the way back, the update holds back the last block until the final call has checked its
    // padding, and 16 + 4 bytes come out.
    QByteArray output(input.size() + blockSize, '\0');
    int length = 0;
    int finalLength = 0;
    const bool succeeded =
        context
        && EVP_CipherInit(context.get(), EVP_aes_128_cbc(), bytesOf(key) + blockSize, bytesOf(vector),
                          std::to_underlying(direction))
               == 1
        && EVP_CipherUpdate(context.get(), writableBytesOf(output), &length, bytesOf(input), input.size()) == 1
        && EVP_CipherFinal(context.get(), writableBytesOf(output) + length, &finalLength) == 1;
    // The buffer is longer than the result, so it is cut to what the two calls wrote.
    return succeeded ? std::optional(output.first(length + finalLength)) : std::nullopt;
}

/// RFC 7518, 5.2.2.1, under the first half of the key.
QByteArray tagOf(const QByteArray& key, const QByteArray& encodedHeader, const QByteArray& vector,
                 const QByteArray& cipherText)
{
    // The header's length goes in as 64 bits, big-endian, and counts bits: an encoded header of 40
    // bytes gives 320, whose last two bytes are 01 40. It marks where the header ends, as the
    // parts are joined without separators.
    QByteArray headerBits(sizeof(quint64), '\0');
    qToBigEndian<quint64>(encodedHeader.size() * CHAR_BIT, headerBits.data());
    return hmac(HashAlgorithm::sha256, key.first(blockSize), encodedHeader + vector + cipherText + headerBits)
        .first(blockSize);
}

QByteArray encoded(const QByteArray& segment)
{
    return encodeBase64Url(segment).toLatin1();
}

// Common end of both ways to encrypt. The encrypted key is only written out, and is empty when
// both sides already hold the key.
Result<QByteArray, JoseError> seal(const Json& header, const QByteArray& payload, const QByteArray& key,
                                   const QByteArray& encryptedKey)
{
    // The helpers below split the key at byte 16 without looking at its length, so this has to
    // come first.
    if (key.size() != keySize)
        return std::unexpected(JoseError::invalidKey);

    const auto vector = randomBytes(blockSize);
    // Without a vector there is no cipher text either, so the one check below covers both failures
    // and lets both be dereferenced afterwards.
    const auto cipherText = vector ? cipher(Direction::encrypt, key, *vector, payload) : std::nullopt;
    if (!cipherText)
        return std::unexpected(JoseError::encryptionFailed);

    // The tag covers the encoded text of the header, so the same bytes must go into the tag and
    // into the message.
    const QByteArray encodedHeader = encoded(header.serialize());
    const QByteArray tag = tagOf(key, encodedHeader, *vector, *cipherText);
    // An empty encrypted key still takes its place, which leaves two dots in a row after the
    // header.
    return QByteArrayList{encodedHeader, encoded(encryptedKey), encoded(*vector), encoded(*cipherText), encoded(tag)}
        .join('.');
}

} // namespace

Result<QByteArray, JoseError> Jwe::encryptForRecipient(const QByteArray& payload, const RsaPublicKey& recipient)
{
    const auto key = randomBytes(keySize);
    // If no random key could be had, the empty optional is passed on, so that the check below
    // catches both failures.
    const auto encryptedKey = key ? recipient.encryptOaepSha256(*key) : key;
    if (!encryptedKey)
        return std::unexpected(JoseError::encryptionFailed);
    // The payload is enciphered under the fresh key; only that short key goes through RSA.
    return seal(Json::Object{{"alg", "RSA-OAEP-256"}, {"enc", contentEncryption}}, payload, *key, *encryptedKey);
}

Result<QByteArray, JoseError> Jwe::encryptDirect(const QByteArray& payload, const QByteArray& key,
                                                 const Json::Object& furtherHeaderMembers)
{
    // A key of the wrong length is not noticed here but in seal, which answers invalidKey.
    Json::Object header{{"alg", directAlgorithm}, {"enc", contentEncryption}};
    return seal(header.setAll(furtherHeaderMembers), payload, key, {});
}

Result<Jwe, JoseError> Jwe::parse(const QByteArray& compact)
{
    return mapValue(CompactMessage::parse(compact, segmentCount),
                    [](CompactMessage message) { return Jwe(std::move(message)); });
}

Jwe::Jwe(CompactMessage message)
    : m_message(std::move(message))
{
}

Result<QByteArray, JoseError> Jwe::decryptDirect(const QByteArray& key, qsizetype mostPayloadBytes) const
{
    // Unpacks the message into the header, the parts as they arrived and the parts decoded. The
    // tag needs the header as it arrived, because serializing it anew could give other bytes.
    const auto& [header, encodedSegments, segments] = m_message;
    if (header["alg"] != Json(directAlgorithm) || header["enc"] != Json(contentEncryption))
        return std::unexpected(JoseError::algorithmMismatch);
    // A null pointer means that the header has no "zip"; it decides again further down whether to
    // inflate.
    const Json* compression = header.find("zip");
    if (compression && *compression != Json(deflate))
        return std::unexpected(JoseError::unsupportedCompression);
    if (key.size() != keySize)
        return std::unexpected(JoseError::invalidKey);
    // With a direct key there is no encrypted key to carry, so that part must be empty. The vector
    // must be exactly one block, as the cipher reads 16 bytes from it whatever its size.
    if (!segments[keySegment].isEmpty() || segments[vectorSegment].size() != blockSize)
        return std::unexpected(JoseError::invalidCompactSerialization);

    const QByteArray tag =
        tagOf(key, encodedSegments[headerSegment], segments[vectorSegment], segments[cipherTextSegment]);
    if (!constantTimeEquals(tag, segments[tagSegment]))
        return std::unexpected(JoseError::decryptionFailed);

    // Wrong padding gives the same error as a wrong tag, so callers cannot tell the two apart.
    const auto payload = cipher(Direction::decrypt, key, segments[vectorSegment], segments[cipherTextSegment]);
    if (!payload)
        return std::unexpected(JoseError::decryptionFailed);
    // Only inflating observes the limit by itself; a payload that came uncompressed is measured by
    // the next check. One of exactly the limit passes.
    const auto inflated = compression ? inflateRaw(*payload, mostPayloadBytes) : *payload;
    if (inflated && inflated->size() > mostPayloadBytes)
        return std::unexpected(JoseError::payloadTooLong);
    // Data that cannot be inflated for a reason other than its length counts as failed decryption.
    if (!inflated)
        return std::unexpected(inflated.error() == UnpackFailure::tooLong ? JoseError::payloadTooLong
                                                                          : JoseError::decryptionFailed);
    return *inflated;
}

} // namespace parvelo::crypto
