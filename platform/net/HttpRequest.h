#pragma once

#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace parvelo::net {

struct HttpRequest {
    QUrl url;
    QString method = "GET";

    /// Sent as they stand, empty values included. A "Cookie" field keeps the session's own cookies out.
    HttpHeaders headers;
    std::optional<QByteArray> body;

    /// How long the server may stay silent. The session's `idleTimeout` applies when there is none.
    std::optional<std::chrono::milliseconds> timeout;

    bool operator==(const HttpRequest&) const = default;
};

} // namespace parvelo::net
