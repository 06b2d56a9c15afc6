/*
 * Sends one transport request per list entry, gathers the checked bodies and errors in a shared
 * map, and hands the map over once a dispatch group has seen every answer.
 */
#include "tds-wrapper/download/CertificatesLoader.h"

#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchGroup.h"
#include "tds-wrapper/download/StatusCodeValidator.h"

#include <memory>
#include <utility>

namespace parvelo::tds_wrapper {

CertificatesLoader::CertificatesLoader(HTTPTransport transport)
    : m_transport(std::move(transport))
{
}

void CertificatesLoader::load(const std::vector<CertificateUpdatingRequest>& requests, const DispatchQueue& queue,
                              std::function<void(const Outcomes&)> completion) const
{
    const auto outcomes = std::make_shared<Guarded<Outcomes>>();
    const DispatchGroup downloads;

    for (const CertificateUpdatingRequest& request : requests) {
        // Entered before the send, so that an answer cannot leave the group ahead of its entry.
        downloads.enter();
        m_transport.send(request.url, [=](const Result<HTTPResponse>& response) {
            const auto body = response ? StatusCodeValidator::validate(*response) : std::unexpected(response.error());
            // A request listed twice is sent twice but keeps one entry, that of the answer stored
            // last.
            outcomes->with([&](Outcomes& all) { all.insert_or_assign(request, body); });
            // Leaving comes after storing, or the completion could run without this result.
            downloads.leave();
        });
    }
    downloads.notify(queue, [outcomes, completion = std::move(completion)] { completion(outcomes->get()); });
}

} // namespace parvelo::tds_wrapper
