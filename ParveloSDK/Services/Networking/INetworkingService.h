#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/IHttpSession.h"

#include <memory>

namespace parvelo {

using NetworkingResponse = net::HttpResponse;

/// The one HTTP session of a purchase flow.
class INetworkingService {
public:
    virtual ~INetworkingService() = default;

    /// For those that run tasks of their own.
    [[nodiscard]] virtual std::shared_ptr<net::IHttpSession> urlSession() const = 0;

    /// Sends the request as it is. Answers exactly once, on the session's queue; every status is an answer.
    virtual void request(net::HttpRequest request, Completion<NetworkingResponse> completion) = 0;

    /// Deletes the cookies whose name contains "SSO".
    virtual void removeSSOCookies() = 0;
};

} // namespace parvelo
