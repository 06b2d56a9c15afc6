/*
 * Sends a request through the transport and passes its answer on to the response queue.
 */
#include "kits/reliability/requests/RequestProcessor.h"

namespace parvelo::reliability {

RequestProcessor::RequestProcessor(URLSessionTransport transport, DispatchQueue responseQueue)
    : m_transport(std::move(transport))
    , m_responseQueue(std::move(responseQueue))
{
}

std::shared_ptr<net::HttpTask> RequestProcessor::send(const HTTPRequest& request,
                                                      Completion<net::HttpResponse> completion) const
{
    // The callback has its own copies of queue and completion, so it does not depend on the
    // processor still existing when the answer comes.
    const auto deliver = [queue = m_responseQueue,
                          completion = std::move(completion)](const Result<net::HttpResponse>& answer) {
        queue.async([completion, answer] { completion(answer); });
    };
    return m_transport.send(request, deliver);
}

} // namespace parvelo::reliability
