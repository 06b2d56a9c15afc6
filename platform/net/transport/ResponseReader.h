#pragma once

#include "platform/net/HttpResponse.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace parvelo::net {

/// Puts an answer together from its header lines and the pieces of its body.
class ResponseReader {
public:
    /// A status line starts the answer anew, which drops interim answers such as "100 Continue".
    void readHeaderLine(const QByteArray& line);
    void readBody(const QByteArray& piece);

    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }
    [[nodiscard]] HttpResponse response(const QUrl& url, const QString& method) const;

private:
    std::optional<int> m_statusCode;
    HttpHeaders m_headers;
    QByteArray m_body;
};

} // namespace parvelo::net
