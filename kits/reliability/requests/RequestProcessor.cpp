#include "kits/reliability/requests/RequestProcessor.h"

#include "kits/reliability/requests/URLRequestBuilder.h"

namespace parvelo::reliability {

RequestProcessor::RequestProcessor(std::shared_ptr<net::IHttpSession> transport, DispatchQueue responseQueue)
    : m_transport(std::move(transport))
    , m_responseQueue(std::move(responseQueue))
{
}

std::shared_ptr<net::HttpTask> RequestProcessor::send(const HTTPRequest& request,
                                                      Completion<net::HttpResponse> completion) const
{
    const auto deliver = [queue = m_responseQueue,
                          completion = std::move(completion)](const Result<net::HttpResponse>& answer) {
        queue.async([completion, answer] { completion(answer); });
    };

    const auto built = URLRequestBuilder::build(request);
    if (!built) {
        deliver(std::unexpected(built.error()));
        return nullptr;
    }
    return m_transport->send(*built, deliver);
}

} // namespace parvelo::reliability
