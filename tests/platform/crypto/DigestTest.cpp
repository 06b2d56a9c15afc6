#include "platform/crypto/Digest.h"

#include "platform/crypto/Random.h"

#include <gtest/gtest.h>

namespace parvelo::crypto {
namespace {

TEST(Digest, MatchesThePublishedVectors)
{
    EXPECT_EQ(sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256({}).toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_TRUE(digest(HashAlgorithm::sha384, "abc").toHex().startsWith("cb00753f45a35e8b"));
    EXPECT_TRUE(digest(HashAlgorithm::sha512, "abc").toHex().startsWith("ddaf35a193617aba"));
    EXPECT_EQ(hmac(HashAlgorithm::sha256, "Jefe", "what do ya want for nothing?").toHex(),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(hmac(HashAlgorithm::sha256, {}, {}).toHex().startsWith("b613679a0814d9ec"));
}

TEST(Digest, ATruncatedTagIsNotEqual)
{
    EXPECT_TRUE(constantTimeEquals("tag", "tag"));
    EXPECT_FALSE(constantTimeEquals("tag", "tap"));
    EXPECT_FALSE(constantTimeEquals("ta", "tag"));
    EXPECT_FALSE(constantTimeEquals("", "tag"));
}

TEST(Random, GivesFreshBytesOfTheLengthAskedFor)
{
    EXPECT_EQ(randomBytes(32).value().size(), 32);
    EXPECT_NE(randomBytes(32).value(), randomBytes(32).value());
}

} // namespace
} // namespace parvelo::crypto
