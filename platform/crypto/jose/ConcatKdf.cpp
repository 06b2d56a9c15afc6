/*
 * Derives a key by hashing a counter, the shared secret and the context fields, round after round,
 * until there are enough bytes.
 */
#include "platform/crypto/jose/ConcatKdf.h"

#include <QtEndian>

#include <climits>

namespace parvelo::crypto {

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length prefix keeps neighbouring fields apart: "ab", "c" and "a", "bc" give different input.
QByteArray withLength(const QByteArray& field)
{
    return bigEndian32(field.size()) + field;
}

} // namespace

QByteArray concatKdf(HashAlgorithm hash, const QByteArray& sharedSecret, int keyBits, const ConcatKdfInfo& info)
{
    const QByteArray otherInfo =
        withLength(info.algorithmID) + withLength(info.partyUInfo) + withLength(info.partyVInfo) + bigEndian32(keyBits);
    const int keySize = (keyBits + CHAR_BIT - 1) / CHAR_BIT;

    QByteArray key;
    // With SHA-256, 384 bits need two rounds: 64 bytes, cut to 48.
    for (quint32 round = 1; key.size() < keySize; ++round)
        key += digest(hash, bigEndian32(round) + sharedSecret + otherInfo);
    key.truncate(keySize);

    // For 521 bits the key has 66 bytes and 7 spare bits, so the mask keeps only the last byte's
    // top bit.
    if (const int spareBits = keySize * CHAR_BIT - keyBits; spareBits > 0)
        key.back() &= static_cast<char>(0xFF << spareBits);
    return key;
}

} // namespace parvelo::crypto
