/*
 * Packs and unpacks whole byte arrays with zlib, as gzip or as bare DEFLATE. `pack` and `unpack`
 * set up a stream for the chosen framing and hand it to `pump`, which drives either direction
 * chunk by chunk. Only unpacking is given a limit by the caller.
 */
#include "platform/core/encoding/Compression.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <new>

namespace parvelo {

namespace {

/// zlib reads the framing from the window size.
enum Framing { gzipFraming = MAX_WBITS + 16, noFraming = -MAX_WBITS };

constexpr int memoryLevel = 9;
constexpr std::size_t chunkSize = 16 * 1024;

/// Calls `step` until the stream ends; a failure unless it ends with the input and within `limit`.
std::expected<QByteArray, UnpackFailure> pump(z_stream& stream, const QByteArray& input, qsizetype limit,
                                              int (*step)(z_streamp, int), int flush)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    QByteArray output;
    std::array<char, chunkSize> chunk;
    int status = Z_OK;
    // Output of exactly `limit` bytes keeps the loop going, so that the stream can still report
    // its end. Truncated input ends it too: without progress zlib returns `Z_BUF_ERROR`.
    while (status == Z_OK && output.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        output.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    // Tested first, because a loop stopped by the limit usually leaves `Z_OK`, which the next
    // check would call damage.
    if (output.size() > limit) {
        return std::unexpected(UnpackFailure::tooLong);
    }
    // Bytes left after the end of the stream count as damage, so a second gzip member is refused
    // as well.
    if (status != Z_STREAM_END || stream.avail_in != 0) {
        return std::unexpected(UnpackFailure::damaged);
    }
    return output;
}

QByteArray pack(const QByteArray& bytes, Framing framing)
{
    // Zeroed, because zlib reads the allocator fields during initialisation and takes null for its
    // default allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, framing, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const auto cleanup = qScopeGuard([&] { deflateEnd(&stream); });
    return pump(stream, bytes, std::numeric_limits<qsizetype>::max(), deflate, Z_FINISH).value();
}

std::expected<QByteArray, UnpackFailure> unpack(const QByteArray& bytes, Framing framing, qsizetype limit)
{
    z_stream stream{};
    if (inflateInit2(&stream, framing) != Z_OK) {
        return std::unexpected(UnpackFailure::damaged);
    }
    const auto cleanup = qScopeGuard([&] { inflateEnd(&stream); });
    return pump(stream, bytes, limit, inflate, Z_NO_FLUSH);
}

} // namespace

QByteArray gzip(const QByteArray& bytes)
{
    return pack(bytes, gzipFraming);
}

std::optional<QByteArray> gunzip(const QByteArray& bytes, qsizetype limit)
{
    auto unpacked = unpack(bytes, gzipFraming, limit);
    // Both kinds of failure become an empty result here; `inflateRaw` keeps them apart.
    return unpacked ? std::optional(*std::move(unpacked)) : std::nullopt;
}

QByteArray deflateRaw(const QByteArray& bytes)
{
    return pack(bytes, noFraming);
}

std::expected<QByteArray, UnpackFailure> inflateRaw(const QByteArray& bytes, qsizetype limit)
{
    return unpack(bytes, noFraming, limit);
}

} // namespace parvelo
