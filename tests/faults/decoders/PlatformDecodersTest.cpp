/*
 * Tries the platform's own parsers on damaged input: texts and encodings, HTTP heads and cookies,
 * pictures and the file of stored defaults. The readers turn raw bytes into what a parser takes,
 * check a property that must hold for whatever it accepts, and report whether there was a value.
 * Sound pictures, compressed data and the defaults file are produced at run time and not kept as
 * literals.
 */
#include "platform/core/Decimal.h"
#include "platform/core/Url.h"
#include "platform/core/encoding/Base64.h"
#include "platform/core/encoding/Compression.h"
#include "platform/core/encoding/Hex.h"
#include "platform/core/time/Dates.h"
#include "platform/net/cookies/HttpCookie.h"
#include "platform/net/transport/Redirect.h"
#include "platform/net/transport/ResponseReader.h"
#include "platform/store/Files.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/drawing/Image.h"
#include "tests/faults/decoders/Decoder.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

namespace parvelo::test {

namespace {

// What was parsed must equal what its own serialized text parses to. The variant is thrown away;
// the conversion merely has to come through.
bool readJson(const QByteArray& body)
{
    const auto json = Json::parse(body);
    if (json) {
        EXPECT_EQ(Json::parse(json->serialize()), json);
        std::ignore = json->toVariant();
    }
    return json.has_value();
}

// Compares numbers and not texts, so toString() may spell the number differently from the input,
// for instance without its exponent.
bool readDecimal(const QByteArray& text)
{
    const auto number = Decimal::parse(QString::fromUtf8(text));
    if (number) {
        EXPECT_EQ(Decimal::parse(number->toString()), number);
    }
    return number.has_value();
}

// A refusal is fine, but a date that is handed out must be valid.
bool readDate(const QByteArray& text)
{
    const auto date = parseIso8601(QString::fromUtf8(text));
    EXPECT_TRUE(!date || date->isValid());
    return date.has_value();
}

bool followRedirect(const QByteArray& head)
{
    const QUrl url("https://example.com/a");
    net::ResponseReader reader(net::HttpRequest{}.mostBodyBytes, net::HttpRequest{}.mostErrorBodyBytes);
    // Splitting at the line feed leaves the carriage return on the line; putting the line feed
    // back gives the reader the line ending it would get from a server.
    for (const QByteArray& line : head.split('\n'))
        reader.readHeaderLine(line + '\n');
    const net::HttpResponse response = reader.response(url, "GET");
    if (!net::isRedirect(response))
        return false;
    const auto next = net::redirected({.url = url}, response);
    // The request was made over https, so no redirect may lead to plain http, as it would if a
    // mutant lost the `s` of its Location.
    EXPECT_FALSE(next && next->url.scheme() == "http");
    return next.has_value();
}

// The clock stands at 0, so Max-Age=3600 ends at second 3600 and the row's outcome does not depend
// on the day of the run. Whatever Domain a mutant claims, a cookie set by id.example.com must not
// apply to example.org. A cookie that has already expired counts as refused.
bool readCookie(const QByteArray& text)
{
    const auto now = QDateTime::fromSecsSinceEpoch(0);
    const auto cookie = net::HttpCookie::parse(QString::fromUtf8(text), QUrl("https://id.example.com/auth/a"), now);
    EXPECT_FALSE(cookie && cookie->appliesTo(QUrl("https://example.org/auth/a")));
    return cookie && !cookie->isExpired(now);
}

// `format` must be one that Qt can write, or the body would be empty, which Mutator does not take.
QByteArray picture(const char* format)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

bool readPicture(const QByteArray& file)
{
    return ui::Image::fromData(file).has_value();
}

TEST(PlatformDecodersTest, TextsAndEncodings)
{
    // The compressed text repeats `abc` 50 times, so the stream has repetitions to refer back to,
    // and damage can hit those references.
    expectSurvival({
        {"JSON", R"({"a": [1.5e3, null], "b": {"c": "\u044f\ud83d\ude00\n"}})", readJson},
        {"decimal", "-1500.50e2", readDecimal},
        {"date", "2024-02-29T12:30:00.250+03:00", readDate},
        {"Base64", "0L/RgNC40LLQtdGCIQ==", [](const QByteArray& text) { return decodeBase64(text).has_value(); }},
        {"hexadecimal", "00ff7Ac3", [](const QByteArray& text) { return decodeHex(text).has_value(); }},
        {"gzip", gzip(QByteArray("abc").repeated(50)),
         [](const QByteArray& bytes) { return gunzip(bytes).has_value(); }},
    });
}

TEST(PlatformDecodersTest, HeadersAndPictures)
{
    // The two cookies differ in how they end, one by age and one by date, and the second names no
    // Domain.
    expectSurvival({
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: https://example.com:8443/b?c=%20\r\nContent-Length: 0\r\n",
         followRedirect},
        {"cookie with an age", "id=1; Domain=example.com; Path=/auth; Max-Age=3600; Secure", readCookie},
        {"cookie with a date", "id=1; Expires=Wed, 21 Oct 2099 07:28:00 GMT", readCookie},
        {"PNG", picture("PNG"), readPicture},
        {"JPEG", picture("JPEG"), readPicture},
    });
}

TEST(PlatformDecodersTest, DamagedDefaultsCanBeReadAndWrittenAgain)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("defaults");
    // The class under test writes the sound file itself, with nested, numeric and binary values,
    // so the body follows its format.
    store::UserDefaults(path).set("key", QVariantMap{{"list", QVariantList{1, 2.5, true}}, {"bytes", QByteArray("b")}});

    // Every call overwrites the file first, so what an earlier mutant left behind has no effect.
    // The dictionary is looked up before set(), while the file still has the damaged content. A
    // second object on the same path must then find the new text: damage may cost the old values,
    // but not the ability to store new ones.
    const auto readAndWrite = [&path](const QByteArray& file) {
        EXPECT_TRUE(store::writeFileAtomically(path, file));
        store::UserDefaults defaults(path);
        const bool hasValue = defaults.dictionary("key").has_value();
        defaults.set("other", "text");
        EXPECT_EQ(store::UserDefaults(path).string("other"), "text");
        return hasValue;
    };
    expectSurvival({{"defaults", store::readFile(path, 1 << 20).value(), readAndWrite}});
}

} // namespace

} // namespace parvelo::test
