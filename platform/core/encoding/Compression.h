#pragma once

#include <QByteArray>

#include <expected>
#include <optional>

namespace parvelo {

/// Keeps a small hostile input from unpacking into all of the memory.
inline constexpr qsizetype defaultUnpackedLimit = 16 * 1024 * 1024;

[[nodiscard]] QByteArray gzip(const QByteArray& bytes);
/// Nothing for damaged, truncated or overlong input, or more than `limit` bytes of output.
[[nodiscard]] std::optional<QByteArray> gunzip(const QByteArray& bytes, qsizetype limit = defaultUnpackedLimit);

/// Why `inflateRaw` gave no bytes.
enum class UnpackFailure {
    damaged,
    /// Unpacking stopped as the output passed the limit.
    tooLong,
};

/// RFC 1951 DEFLATE without any header.
[[nodiscard]] QByteArray deflateRaw(const QByteArray& bytes);
[[nodiscard]] std::expected<QByteArray, UnpackFailure> inflateRaw(const QByteArray& bytes,
                                                                  qsizetype limit = defaultUnpackedLimit);

} // namespace parvelo
