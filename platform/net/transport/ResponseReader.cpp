#include "platform/net/transport/ResponseReader.h"

namespace parvelo::net {

void ResponseReader::readHeaderLine(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line);
    if (text.startsWith("HTTP/")) {
        m_statusCode = text.simplified().section(' ', 1, 1).toInt();
        m_headers = {};
    } else if (text.contains(':')) {
        m_headers.add(text.section(':', 0, 0), text.section(':', 1).trimmed());
    }
}

void ResponseReader::readBody(const QByteArray& piece)
{
    m_body.append(piece);
}

HttpResponse ResponseReader::response(const QUrl& url, const QString& method) const
{
    const bool announcedBody = m_headers.contains("Content-Length") || m_headers.contains("Transfer-Encoding");
    const bool hasBody = method != "HEAD" && (announcedBody || !m_body.isEmpty());
    return {
        .url = url,
        .statusCode = m_statusCode.value_or(0),
        .headers = m_headers,
        .body = hasBody ? std::optional(m_body) : std::nullopt,
    };
}

} // namespace parvelo::net
