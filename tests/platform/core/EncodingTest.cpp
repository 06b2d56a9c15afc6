/*
 * Checks the text and byte encodings both ways, with most weight on refusal. Decoders return an
 * empty optional for input that is malformed, not in its one accepted spelling, or too large once
 * unpacked, instead of skipping or repairing it.
 */
#include "platform/core/Url.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/encoding/Compression.h"
#include "platform/core/encoding/Hex.h"
#include "platform/core/encoding/Utf8.h"
#include "platform/core/encoding/Uuid.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

TEST(Base64, KeepsTheTwoAlphabetsApart)
{
    // These bits split into 62, 63 and 60; the first two are the digits in which the alphabets
    // differ.
    const QByteArray bytes = "\xFB\xFF";
    EXPECT_EQ(encodeBase64(bytes), "+/8=");
    EXPECT_EQ(encodeBase64Url(bytes), "-_8");
    EXPECT_EQ(decodeBase64("+/8="), bytes);
    EXPECT_EQ(decodeBase64Url("-_8"), bytes);
    for (const char* text : {"-_8=", "+/8", "QQ=Q", "Q===", "QUJ\n", "QUJя"}) {
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
    }
    // Padding and unused bits that are not zero would give the same bytes a second text.
    for (const char* text : {"+/8", "Q", "QQ=", "QQ Q", "-_8=", "QQ==", "-_9", "QR", "QUJD="}) {
        EXPECT_EQ(decodeBase64Url(text), std::nullopt) << text;
    }
}

TEST(Hex, RefusesWhatQtWouldSkip)
{
    EXPECT_EQ(decodeHex("0aFF"), QByteArray("\x0A\xFF"));
    // QByteArray::fromHex passes over characters that are not hex digits, so such input has to be
    // caught separately.
    for (const char* text : {"abc", "0g", "0a ff"}) {
        EXPECT_EQ(decodeHex(text), std::nullopt) << text;
    }
}

TEST(Uuid, TakesOnlyThePlainForm)
{
    const QString text = "123e4567-e89b-12d3-a456-426614174000";
    EXPECT_EQ(uuidString(parseUuid(text).value()), text.toUpper());
    EXPECT_TRUE(parseUuid("00000000-0000-0000-0000-000000000000"));
    for (const QString& wrong : QStringList{"", '{' + text + '}', text + '0', text.chopped(1)}) {
        EXPECT_FALSE(parseUuid(wrong)) << wrong.toStdString();
    }
}

TEST(Utf8, RefusesIllFormedBytes)
{
    EXPECT_EQ(percentDecoded("%D1%8F+"), "я+");
    // A sequence cut short, a slash in an overlong form, and a surrogate.
    for (const char* bytes : {"\xD1", "\xC0\xAF", "\xED\xA0\x80"}) {
        EXPECT_EQ(decodeUtf8(bytes), std::nullopt);
    }
}

TEST(Compression, ReadsStreamsOfOtherWritersAndItsOwn)
{
    // Both samples hold the same deflate data; the second adds the gzip header and trailer.
    EXPECT_EQ(inflateRaw(QByteArray::fromHex("cb48cdc9c90700")), "hello");
    EXPECT_EQ(gunzip(QByteArray::fromHex("1f8b0800000000000003cb48cdc9c9070086a6103605000000")), "hello");
    for (const QByteArray& bytes : {QByteArray(), QByteArray("ab").repeated(100'000)}) {
        EXPECT_EQ(gunzip(gzip(bytes)), bytes);
        EXPECT_EQ(inflateRaw(deflateRaw(bytes)), bytes);
    }
}

TEST(Compression, RefusesDamageAndBombs)
{
    const QByteArray packed = gzip(QByteArray(100'000, 'a'));
    EXPECT_FALSE(gunzip(packed.chopped(1)));
    EXPECT_FALSE(gunzip(packed + 'x'));
    // The limit applies to the unpacked size and is inclusive: 100,000 bytes pass at 100,000 and
    // fail at 99,999.
    EXPECT_FALSE(gunzip(packed, 99'999));
    EXPECT_TRUE(gunzip(packed, 100'000));
    // No input at all is not an empty stream, which still takes some bytes to write.
    EXPECT_FALSE(inflateRaw({}));
}

} // namespace
} // namespace parvelo
