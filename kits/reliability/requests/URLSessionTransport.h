#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "platform/core/Result.h"
#include "platform/net/IHttpSession.h"

#include <memory>

namespace parvelo::reliability {

/// Carries the kit's requests over an HTTP session, with that session's cookies.
class URLSessionTransport {
public:
    explicit URLSessionTransport(std::shared_ptr<net::IHttpSession> session);

    /// Calls back once, on any thread; at once, and with no task, if the request cannot be built.
    std::shared_ptr<net::HttpTask> send(const HTTPRequest& request, Completion<net::HttpResponse> completion) const;

private:
    std::shared_ptr<net::IHttpSession> m_session;
};

} // namespace parvelo::reliability
