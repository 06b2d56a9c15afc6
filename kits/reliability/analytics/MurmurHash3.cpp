/*
 * Computes a 32-bit hash by folding the input into a running value, four bytes at a time. The one
 * to three bytes left over go through the tail buffer and are folded in more weakly, then the
 * length is added and the bits are spread.
 */
#include "kits/reliability/analytics/MurmurHash3.h"

#include "kits/reliability/analytics/MurmurHash3Tail.h"

#include <bit>
#include <climits>

namespace parvelo::reliability {

namespace MurmurHash3::x32_86 {

namespace {

constexpr qsizetype blockSize = 4;

// Takes at most four bytes, as a fifth would be shifted by the full 32 bits. The bytes 01 02 give
// 0x0201, and no bytes give 0.
std::uint32_t littleEndian(QByteArrayView bytes)
{
    std::uint32_t word = 0;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and
        // overwrite the higher bits.
        word |= std::uint32_t{static_cast<unsigned char>(bytes[index])} << (index * CHAR_BIT);
    }
    return word;
}

// The numbers in these three steps are the algorithm's own.

std::uint32_t scrambled(std::uint32_t block)
{
    return std::rotl(block * 0xcc9e2d51U, 15) * 0x1b873593U;
}

std::uint32_t mixed(std::uint32_t hash, std::uint32_t block)
{
    return std::rotl(hash ^ scrambled(block), 13) * 5 + 0xe6546b64U;
}

std::uint32_t finalised(std::uint32_t hash)
{
    hash = (hash ^ (hash >> 16)) * 0x85ebca6bU;
    hash = (hash ^ (hash >> 13)) * 0xc2b2ae35U;
    return hash ^ (hash >> 16);
}

} // namespace

std::uint32_t digest(QByteArrayView bytes, std::uint32_t seed)
{
    std::uint32_t hash = seed;
    QByteArrayView rest = bytes;
    for (; rest.size() >= blockSize; rest = rest.sliced(blockSize)) {
        hash = mixed(hash, littleEndian(rest.first(blockSize)));
    }

    MurmurHash3Tail tail(blockSize - 1);
    for (const char byte : rest) {
        tail.append(byte);
    }
    // With no bytes left over the word is 0, which scrambles to 0 and leaves the hash unchanged.
    hash ^= scrambled(littleEndian(tail.array()));
    return finalised(hash ^ static_cast<std::uint32_t>(bytes.size()));
}

} // namespace MurmurHash3::x32_86

} // namespace parvelo::reliability
