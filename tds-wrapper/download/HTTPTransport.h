#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/IHttpSession.h"
#include "tds-wrapper/download/HTTPResponse.h"

#include <QUrl>

#include <memory>

namespace parvelo::tds_wrapper {

/// Fetches one address with a plain GET.
class HTTPTransport {
public:
    enum class Failure { noDataFound };

    HTTPTransport(std::shared_ptr<net::IHttpSession> session, Seconds timeoutInterval);

    /// Calls back once, on the session's queue, whatever the status.
    void send(const QUrl& url, Completion<HTTPResponse> completion) const;

private:
    std::shared_ptr<net::IHttpSession> m_session;
    Seconds m_timeoutInterval;
};

[[nodiscard]] ErrorInfo errorInfo(HTTPTransport::Failure failure);

} // namespace parvelo::tds_wrapper
