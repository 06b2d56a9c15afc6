#include "platform/net/transport/ResponseReader.h"

#include "platform/core/TransportError.h"

namespace parvelo::net {

ResponseReader::ResponseReader(qsizetype mostBodyBytes, qsizetype mostErrorBodyBytes)
    : m_mostBodyBytes(mostBodyBytes)
    , m_mostErrorBodyBytes(mostErrorBodyBytes)
{
}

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

Result<void> ResponseReader::readBody(QByteArrayView piece)
{
    const int status = m_statusCode.value_or(0);
    const bool isSuccess = status >= 200 && status <= 299;
    const qsizetype limit = isSuccess ? m_mostBodyBytes : m_mostErrorBodyBytes;
    if (piece.size() > limit - m_body.size()) {
        const QString detail =
            QString("The body of the answer with status %1 is longer than %2 bytes").arg(status).arg(limit);
        return std::unexpected(TransportError{TransportErrorCode::dataLengthExceedsMaximum, detail});
    }
    m_body.append(piece);
    return {};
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
