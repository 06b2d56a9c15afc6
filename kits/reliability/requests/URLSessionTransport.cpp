/*
 * Builds the request and hands it to the session, whose task is returned to the caller.
 */
#include "kits/reliability/requests/URLSessionTransport.h"

#include "kits/reliability/requests/URLRequestBuilder.h"

#include <utility>

namespace parvelo::reliability {

URLSessionTransport::URLSessionTransport(std::shared_ptr<net::IHttpSession> session)
    : m_session(std::move(session))
{
}

std::shared_ptr<net::HttpTask> URLSessionTransport::send(const HTTPRequest& request,
                                                         Completion<net::HttpResponse> completion) const
{
    const auto built = URLRequestBuilder::build(request);
    if (!built) {
        // This runs before send returns, so the completion must not rely on the caller already
        // holding the task.
        completion(std::unexpected(built.error()));
        return nullptr;
    }
    return m_session->send(*built, std::move(completion));
}

} // namespace parvelo::reliability
