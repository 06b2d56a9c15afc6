#pragma once

#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace parvelo::net {

/// A server's answer, whatever its status.
struct HttpResponse {
    /// The address that answered, after any redirects.
    QUrl url;
    int statusCode = 0;
    HttpHeaders headers;

    /// Already decompressed. Empty when the server announced a body of no bytes; none when it sent no body at all.
    std::optional<QByteArray> body;

    /// Whether the status is in 200...299.
    [[nodiscard]] bool isSuccessful() const { return statusCode >= 200 && statusCode <= 299; }
};

} // namespace parvelo::net
