/*
 * Passes a request through the adapter and then the network client, with one `CancellableNode` for
 * both stages. The caller holds that node while the network task may not exist yet; the task is
 * tied to it once it is started.
 */
#include "kits/acquiring/api/client/AcquiringAPIClient.h"

#include "kits/acquiring/api/cancellation/CancellableNode.h"
#include "kits/acquiring/api/errors/NetworkError.h"

namespace parvelo::acquiring {

AcquiringAPIClient::AcquiringAPIClient(AcquiringRequestAdapter requestAdapter, NetworkClient networkClient)
    : m_requestAdapter(std::move(requestAdapter))
    , m_networkClient(std::move(networkClient))
{
}

std::shared_ptr<Cancellable> AcquiringAPIClient::send(Request request, Completion<net::HttpResponse> completion) const
{
    if (!request) {
        // No node is needed on this path: the call is over before it returns.
        completion(std::unexpected(NetworkError::failedToCreateRequest(request.error())));
        return std::make_shared<EmptyCancellable>();
    }
    const auto node = std::make_shared<CancellableNode>();
    const auto report = [node, completion = std::move(completion)](Result<net::HttpResponse> response) {
        // `NetworkClient` answers a cancelled task with an error, and this check keeps that error
        // from the caller.
        if (!node->isCancelled()) {
            completion(std::move(response));
        }
    };
    const auto sendAdapted = [node, report, networkClient = m_networkClient](Result<AcquiringRequest> adapted) {
        // If the node was cancelled while the request was being adapted, nothing is sent and
        // nothing is reported.
        if (!adapted) {
            report(std::unexpected(adapted.error()));
        } else if (!node->isCancelled()) {
            const auto task = networkClient.performRequest(*adapted, report);
            node->setCancellationHandler([task] { task->cancel(); });
        }
    };
    m_requestAdapter.adapt(*std::move(request), sendAdapted);
    return node;
}

} // namespace parvelo::acquiring
