/*
 * Sends a URL through the shared session and reduces the session's answer to a body with its
 * status, or to an error. The callback holds the completion alone and never touches the transport.
 */
#include "tds-wrapper/download/HTTPTransport.h"

#include <chrono>
#include <utility>

namespace parvelo::tds_wrapper {

namespace {

Result<HTTPResponse> outcomeOf(const Result<net::HttpResponse>& response)
{
    if (!response)
        return std::unexpected(response.error());
    // A refusal says more by its status than by its lack of a body.
    if (!response->body && response->isSuccessful())
        return std::unexpected(HTTPTransport::Failure::noDataFound);
    // A refusal without a body gets here and becomes empty data with its status, so a 404 can
    // still be reported as a 404 by the status check.
    return HTTPResponse{response->body.value_or(QByteArray()), response->statusCode};
}

} // namespace

HTTPTransport::HTTPTransport(std::shared_ptr<net::IHttpSession> session, Seconds timeoutInterval)
    : m_session(std::move(session))
    , m_timeoutInterval(timeoutInterval)
{
}

void HTTPTransport::send(const QUrl& url, Completion<HTTPResponse> completion) const
{
    // Rounded up, so that a tiny positive timeout does not become zero: 0.0004 s gives 1 ms.
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(m_timeoutInterval);
    m_session->send({.url = url, .timeout = timeout},
                    [completion = std::move(completion)](const Result<net::HttpResponse>& response) {
                        completion(outcomeOf(response));
                    });
}

ErrorInfo errorInfo(HTTPTransport::Failure failure)
{
    return {.domain = "HTTPTransport.Failure", .code = static_cast<int>(failure)};
}

} // namespace parvelo::tds_wrapper
