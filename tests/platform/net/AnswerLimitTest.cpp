#include "platform/net/HttpSession.h"

#include "tests/platform/net/SessionFixture.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

namespace parvelo::net {
namespace {

using Code = TransportErrorCode;

constexpr qsizetype mebibyte = 1024 * 1024;
/// What a hostile server can pack into some 65 kilobytes.
constexpr qsizetype bombSize = 64 * mebibyte;
/// What the process may need beside the body while it reads one.
constexpr qsizetype workingMemory = 4 * mebibyte;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer pads every block and keeps freed ones in quarantine, which about doubles the peak; the bound still
// lies well below what unpacking the whole bomb takes.
constexpr qsizetype allowedGrowth = 3 * (mostServiceAnswerBytes + workingMemory);
#else
constexpr qsizetype allowedGrowth = mostServiceAnswerBytes + workingMemory;
#endif

struct Packing {
    std::string name;
    QByteArray contentEncoding;
    int windowBits;
};

void PrintTo(const Packing& packing, std::ostream* out)
{
    *out << packing.name;
}

const Packing gzipPacking{"Gzip", "gzip", 16 + MAX_WBITS};
const Packing deflatePacking{"Deflate", "deflate", MAX_WBITS};

/// Zero bytes, packed a mebibyte at a time so that they are never all in memory.
QByteArray packedZeros(qsizetype size, const Packing& packing)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, packing.windowBits, 9, Z_DEFAULT_STRATEGY);
    QByteArray zeros(std::min(size, mebibyte), '\0');
    QByteArray packed;
    std::array<char, 64 * 1024> output{};
    qsizetype left = size;
    do {
        const qsizetype piece = std::min(left, zeros.size());
        left -= piece;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(output.data());
            stream.avail_out = output.size();
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            packed.append(output.data(), static_cast<qsizetype>(output.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (left > 0);
    deflateEnd(&stream);
    return packed;
}

test::SandboxScript packedAnswer(qsizetype size, const Packing& packing)
{
    return {
        .status = 200, .headers = {{"Content-Encoding", packing.contentEncoding}}, .body = packedZeros(size, packing)};
}

qsizetype residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QFile::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

qsizetype peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qsizetype{usage.ru_maxrss} * 1024;
}

using AnswerLimitTest = SessionFixture;

TEST_F(AnswerLimitTest, TheUnpackedBodyMayReachTheLimitOfItsRequestButNotPassIt)
{
    HttpSession session(HttpSessionConfiguration::ephemeral());
    const qsizetype limit = 100'000;
    const auto fetchWithLimit = [&](const test::SandboxScript& answer) {
        sandbox.script("echo", answer);
        return fetchWith(session, {.url = url(), .mostBodyBytes = limit});
    };

    for (const Packing& packing : {gzipPacking, deflatePacking}) {
        EXPECT_EQ(fetchWithLimit(packedAnswer(limit, packing)).value().body, QByteArray(limit, '\0'));
        EXPECT_EQ(failureOf(fetchWithLimit(packedAnswer(limit + 1, packing))), Code::dataLengthExceedsMaximum);
    }
    EXPECT_EQ(fetchWith(session, {.url = url()}).value().statusCode, 200);
}

// An error's body is a few words of the server's, whatever its request's answer may be; a refusal of megabytes is
// refused as soon as it passes the error's limit.
TEST_F(AnswerLimitTest, AnAnswerThatIsNoSuccessIsHeldToTheErrorLimit)
{
    HttpSession session(HttpSessionConfiguration::ephemeral());
    const qsizetype limit = 100'000;
    const auto fetchAnswer = [&](const test::SandboxScript& answer) {
        sandbox.script("echo", answer);
        return fetchWith(session, {.url = url(), .mostBodyBytes = limit});
    };

    for (const int status : {400, 401, 404, 500, 503}) {
        SCOPED_TRACE(status);
        const auto fits = fetchAnswer({.status = status, .body = QByteArray(mostErrorBodyBytes, 'x')});
        ASSERT_TRUE(fits);
        EXPECT_EQ(fits->statusCode, status);
        EXPECT_EQ(fits->body->size(), mostErrorBodyBytes);
        EXPECT_EQ(failureOf(fetchAnswer({.status = status, .body = QByteArray(mostErrorBodyBytes + 1, 'x')})),
                  Code::dataLengthExceedsMaximum);
        auto packed = packedAnswer(limit, gzipPacking);
        packed.status = status;
        EXPECT_EQ(failureOf(fetchAnswer(packed)), Code::dataLengthExceedsMaximum);
    }
    EXPECT_EQ(fetchAnswer({.status = 200, .body = QByteArray(limit, 'x')}).value().body->size(), limit);
    // The limit holds for each answer: a redirect's own body does not count against the answer at its end.
    sandbox.script("mirror", {.path = "/end", .status = 404, .body = QByteArray(mostErrorBodyBytes, 'x')});
    EXPECT_EQ(fetchWith(session, {.url = url("/redirect?to=" + sandbox.url("mirror", "/end"))}).value().statusCode,
              404);
}

TEST_F(AnswerLimitTest, AChunkedAnswerIsHeldToTheLimitPackedOrNot)
{
    HttpSession session(HttpSessionConfiguration::ephemeral());
    // Some chunks long, so that the limit falls inside one.
    const qsizetype limit = 300'000;
    const auto fetchChunked = [&](test::SandboxScript answer) {
        answer.headers.emplace_back("Transfer-Encoding", "chunked");
        sandbox.script("echo", answer);
        return fetchWith(session, {.url = url(), .mostBodyBytes = limit});
    };

    EXPECT_EQ(fetchChunked({.status = 200, .body = QByteArray(limit, 'x')}).value().body, QByteArray(limit, 'x'));
    EXPECT_EQ(failureOf(fetchChunked({.status = 200, .body = QByteArray(limit + 1, 'x')})),
              Code::dataLengthExceedsMaximum);
    EXPECT_EQ(failureOf(fetchChunked(packedAnswer(limit + 1, gzipPacking))), Code::dataLengthExceedsMaximum);
    EXPECT_EQ(fetchWith(session, {.url = url()}).value().statusCode, 200);
}

/// An image's address often leads to another host, whose answer is held to the image's limit all the same.
TEST_F(AnswerLimitTest, ARedirectedImageIsHeldToTheImageLimit)
{
    HttpSession session(HttpSessionConfiguration::ephemeral());
    for (const QString service : {"echo", "mirror"}) {
        const QUrl image = url("/redirect?to=" + sandbox.url(service, "/logo.png"));
        const auto fetchImage = [&](qsizetype size) {
            sandbox.script(service, {.path = "/logo.png",
                                     .status = 200,
                                     .headers = {{"Content-Type", "image/png"}},
                                     .body = QByteArray(size, 'x')});
            return fetchWith(session, {.url = image, .mostBodyBytes = mostImageBodyBytes});
        };

        const auto fits = fetchImage(mostImageBodyBytes);
        ASSERT_TRUE(fits) << service.toStdString();
        EXPECT_EQ(fits->url, QUrl(sandbox.url(service, "/logo.png")));
        EXPECT_EQ(fits->body->size(), mostImageBodyBytes);
        EXPECT_EQ(failureOf(fetchImage(mostImageBodyBytes + 1)), Code::dataLengthExceedsMaximum)
            << service.toStdString();
    }
}

class CompressionBombTest : public testing::TestWithParam<Packing> {};

/// Measured in a process of its own. The growth is counted from the memory in use before the request to the highest
/// mark after it, and so is never less than the truth.
TEST_P(CompressionBombTest, FailsWithinTheDefaultLimitAndLittleMore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto fetchBomb = [] {
        static test::Sandbox sandbox;
        HttpSession session(HttpSessionConfiguration::ephemeral());
        const HttpRequest request{.url = sandbox.url("echo")};
        // The connection, the handshake and the unpacking are all under way before the count starts.
        sandbox.script("echo", packedAnswer(64 * 1024, GetParam()));
        const bool warmedUp = fetchWith(session, request).has_value();
        sandbox.script("echo", packedAnswer(bombSize, GetParam()));

        const qsizetype before = residentBytes();
        const auto bomb = fetchWith(session, request);
        const qsizetype growth = peakResidentBytes() - before;

        std::fprintf(stderr, "limit %lld KiB, growth %lld KiB\n", static_cast<long long>(request.mostBodyBytes / 1024),
                     static_cast<long long>(growth / 1024));
        const bool refused = failureOf(bomb) == Code::dataLengthExceedsMaximum;
        std::exit(warmedUp && refused && growth <= allowedGrowth ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    const auto figures = testing::Truly([](const std::string& output) {
        std::printf("%s", output.c_str());
        return output.find("growth") != std::string::npos;
    });
    EXPECT_EXIT(fetchBomb(), testing::ExitedWithCode(EXIT_SUCCESS), figures);
}

INSTANTIATE_TEST_SUITE_P(All, CompressionBombTest, testing::Values(gzipPacking, deflatePacking),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::net
