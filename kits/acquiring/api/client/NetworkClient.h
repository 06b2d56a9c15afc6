#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/request/NetworkRequest.h"
#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/IHttpSession.h"

#include <memory>

namespace parvelo::acquiring {

/// Sends requests and lets through only the answers that have a status of 200...299 and a body.
/// Copies share one session, on whose queue the completions run.
class NetworkClient {
public:
    explicit NetworkClient(std::shared_ptr<net::IHttpSession> session);

    /// Fails with a `NetworkError`; a cancelled request does so too.
    std::shared_ptr<Cancellable> performRequest(net::HttpRequest request,
                                                Completion<net::HttpResponse> completion) const;

    /// Builds the request first. If it cannot be built, the completion is called within this call.
    std::shared_ptr<Cancellable> performRequest(const NetworkRequest& request,
                                                Completion<net::HttpResponse> completion) const;

private:
    std::shared_ptr<net::IHttpSession> m_session;
};

} // namespace parvelo::acquiring
