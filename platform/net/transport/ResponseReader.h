#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpResponse.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace parvelo::net {

/// Puts an answer together from its header lines and the pieces of its body.
class ResponseReader {
public:
    /// The limits of the body of a success, and of any other answer.
    ResponseReader(qsizetype mostBodyBytes, qsizetype mostErrorBodyBytes);

    /// A status line starts the answer anew, which drops interim answers such as "100 Continue".
    void readHeaderLine(const QByteArray& line);
    /// Refuses a piece that would take the body past its limit, and keeps nothing of it.
    [[nodiscard]] Result<void> readBody(QByteArrayView piece);

    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }
    [[nodiscard]] HttpResponse response(const QUrl& url, const QString& method) const;

private:
    const qsizetype m_mostBodyBytes;
    const qsizetype m_mostErrorBodyBytes;
    std::optional<int> m_statusCode;
    HttpHeaders m_headers;
    QByteArray m_body;
};

} // namespace parvelo::net
