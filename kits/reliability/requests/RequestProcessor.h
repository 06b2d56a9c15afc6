/*
 * Sends a typed request and gives the caller a parsed result. The caller's completion is wrapped
 * twice: process adds the parsing and send adds the move to the response queue. Parsing therefore
 * runs on that queue too, right before the completion.
 */
#pragma once

#include "kits/reliability/requests/JSONDataParser.h"
#include "kits/reliability/requests/URLSessionTransport.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace parvelo::reliability {

/// Sends requests and reads their JSON answers.
class RequestProcessor {
public:
    RequestProcessor(URLSessionTransport transport, DispatchQueue responseQueue);

    /// Calls back once, on the response queue. Null if nothing could be sent.
    template <class Response, class ErrorResponse>
    std::shared_ptr<net::HttpTask> process(const APIRequest<Response, ErrorResponse>& request,
                                           std::type_identity_t<Completion<Response>> completion) const
    {
        // Any answer goes to the parser whatever its status, so a 404 is read as ErrorResponse.
        // Only a request that got no answer passes its error on directly.
        return send(request.request, [completion = std::move(completion)](const Result<net::HttpResponse>& answer) {
            if (answer)
                completion(JSONDataParser::parse<Response, ErrorResponse>(*answer));
            else
                completion(std::unexpected(answer.error()));
        });
    }

private:
    std::shared_ptr<net::HttpTask> send(const HTTPRequest& request, Completion<net::HttpResponse> completion) const;

    URLSessionTransport m_transport;
    DispatchQueue m_responseQueue;
};

} // namespace parvelo::reliability
