#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTask.h"

#include <memory>

namespace parvelo::net {

/// What a client needs of `HttpSession`.
class IHttpSession {
public:
    virtual ~IHttpSession() = default;

    /// Starts the request and returns at once. The completion is called exactly once, never from within this call,
    /// with the answer (4xx and 5xx are answers) or a transport error.
    virtual std::shared_ptr<HttpTask> send(HttpRequest request, Completion<HttpResponse> completion) = 0;
};

} // namespace parvelo::net
