#include "tds-wrapper/download/CertificatesLoader.h"

#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchGroup.h"
#include "tds-wrapper/download/DownloadFailure.h"

#include <chrono>
#include <utility>

namespace parvelo::tds_wrapper {

namespace {

Result<QByteArray> acceptedBody(const Result<net::HttpResponse>& response)
{
    if (!response)
        return std::unexpected(response.error());
    if (!response->isSuccessful())
        return std::unexpected(StatusCodeFailure{response->statusCode});
    if (!response->body)
        return std::unexpected(DownloadFailure::noDataFound);
    return *response->body;
}

} // namespace

CertificatesLoader::CertificatesLoader(std::shared_ptr<net::IHttpSession> session, Seconds timeoutInterval)
    : m_session(std::move(session))
    , m_timeoutInterval(timeoutInterval)
{
}

void CertificatesLoader::load(const std::vector<CertificateUpdatingRequest>& requests, const DispatchQueue& queue,
                              std::function<void(const Outcomes&)> completion) const
{
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(m_timeoutInterval);
    const auto outcomes = std::make_shared<Guarded<Outcomes>>();
    const DispatchGroup downloads;

    for (const CertificateUpdatingRequest& request : requests) {
        downloads.enter();
        m_session->send({.url = request.url, .timeout = timeout}, [=](const Result<net::HttpResponse>& response) {
            outcomes->with([&](Outcomes& all) { all.insert_or_assign(request, acceptedBody(response)); });
            downloads.leave();
        });
    }
    downloads.notify(queue, [outcomes, completion = std::move(completion)] { completion(outcomes->get()); });
}

} // namespace parvelo::tds_wrapper
