#pragma once

#include "platform/core/encoding/Compression.h"
#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace parvelo::net {

/// Enough for a logo or an icon at any density.
inline constexpr qsizetype mostImageBodyBytes = 2 * 1024 * 1024;
/// Enough for any answer of the services' JSON interfaces: an order with its schedule and cards, a list of cards or
/// banks, tokens, suggestions, a configuration. What is longer is no such answer.
inline constexpr qsizetype mostServiceAnswerBytes = 1024 * 1024;
/// An answer that is no success says why in a few words, whatever its request's answer may be.
inline constexpr qsizetype mostErrorBodyBytes = 16 * 1024;

struct HttpRequest {
    QUrl url;
    QString method = "GET";

    /// Sent as they stand, empty values included. A "Cookie" field keeps the session's own cookies out.
    HttpHeaders headers;
    std::optional<QByteArray> body;

    /// How long the server may stay silent. The session's `idleTimeout` applies when there is none.
    std::optional<std::chrono::milliseconds> timeout;
    /// How long it may take in all, if less than the session's `totalTimeout`.
    std::optional<std::chrono::milliseconds> totalTimeout;

    /// The most bytes that the body of an answer with a status of 200 to 299 may have once unpacked. The exchange ends
    /// as soon as more arrive, and fails with `dataLengthExceedsMaximum`.
    qsizetype mostBodyBytes = mostServiceAnswerBytes;
    /// The same for the body of any other answer.
    qsizetype mostErrorBodyBytes = net::mostErrorBodyBytes;

    bool operator==(const HttpRequest&) const = default;
};

} // namespace parvelo::net
