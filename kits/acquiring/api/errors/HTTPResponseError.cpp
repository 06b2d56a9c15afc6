/*
 * Describes an HTTP answer in one line: title, status and redacted body. The body is decoded with
 * the charset that its headers name, and a fixed phrase stands in when there is no readable text.
 */
#include "kits/acquiring/api/errors/HTTPResponseError.h"

#include "platform/core/json/Redaction.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringDecoder>

namespace parvelo::acquiring {

namespace {

QString reasonPhrase(int statusCode)
{
    constexpr int codesPerClass = 100;
    // Integer division gives the class, so 404 becomes 4. The default also takes codes outside 100
    // to 499, not just 5xx.
    switch (statusCode / codesPerClass) {
    case 1: return "informational";
    case 2: return "success";
    case 3: return "redirected";
    case 4: return "client error";
    default: return "server error";
    }
}

QByteArray charsetName(const net::HttpResponse& response)
{
    static const QRegularExpression parameter(R"(charset="?([\w.:-]+))", QRegularExpression::CaseInsensitiveOption);
    const auto match = parameter.match(response.headers.value("Content-Type").value_or(QString()));
    // UTF-8 applies when the header is absent or names no charset.
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray("UTF-8");
}

QString bodyText(const net::HttpResponse& response)
{
    if (!response.body) {
        return "Empty response body";
    }
    QStringDecoder decoder(charsetName(response).constData(), QStringDecoder::Flag::Stateless);
    if (decoder.isValid()) {
        // decode() converts lazily: storing it as a QString runs the conversion, which must happen
        // before hasError() is asked.
        const QString text = decoder.decode(*response.body);
        if (!decoder.hasError()) {
            return redactedText(text);
        }
    }
    return "Unreadable response body";
}

} // namespace

QString HTTPResponseError::errorDescription() const
{
    const QString title = kind == ErrorKind::invalidResponse ? "Received invalid response" : "Received error response";
    const QString status = QString::number(response.statusCode);
    // One arg() call with all four values fills the places in a single pass, so a "%1" inside the
    // body stays as it is.
    return QStringLiteral("%1 (%2 %3): %4").arg(title, status, reasonPhrase(response.statusCode), bodyText(response));
}

ErrorInfo HTTPResponseError::errorInfo() const
{
    // The code is fixed; the HTTP status appears only in the description.
    return {.domain = "HTTPResponseError", .code = 1, .localizedDescription = errorDescription()};
}

} // namespace parvelo::acquiring
