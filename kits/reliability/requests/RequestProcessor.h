#pragma once

#include "kits/reliability/requests/HTTPRequest.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/json/JsonReader.h"
#include "platform/net/IHttpSession.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace parvelo::reliability {

/// Sends requests, with the session's cookies, and reads their JSON answers.
class RequestProcessor {
public:
    RequestProcessor(std::shared_ptr<net::IHttpSession> transport, DispatchQueue responseQueue);

    /// Calls back once, on the response queue: with the success body of a 2xx answer, with the error body of any other
    /// as the failure, or with the error that kept either from being read. Null if nothing could be sent.
    template <class Response, class ErrorResponse>
    std::shared_ptr<net::HttpTask> process(const APIRequest<Response, ErrorResponse>& request,
                                           std::type_identity_t<Completion<Response>> completion) const
    {
        return send(request.request, [completion = std::move(completion)](const Result<net::HttpResponse>& answer) {
            completion(parse<Response, ErrorResponse>(answer));
        });
    }

private:
    template <class Response, class ErrorResponse>
    [[nodiscard]] static Result<Response> parse(const Result<net::HttpResponse>& answer)
    {
        if (!answer)
            return std::unexpected(answer.error());

        const QByteArray body = answer->body.value_or(QByteArray());
        if (answer->isSuccessful())
            return decodeJson<Response>(body);

        const auto refusal = decodeJson<ErrorResponse>(body);
        return std::unexpected(refusal ? Error(*refusal) : Error(refusal.error()));
    }

    std::shared_ptr<net::HttpTask> send(const HTTPRequest& request, Completion<net::HttpResponse> completion) const;

    std::shared_ptr<net::IHttpSession> m_transport;
    DispatchQueue m_responseQueue;
};

} // namespace parvelo::reliability
