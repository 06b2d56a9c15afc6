/*
 * Loads the raw bytes behind an address through `NetworkClient`, whose checks of status and body
 * apply here too. The request is put together directly, with the timeout of
 * `KorvoCoreURLRequestBuilder`.
 */
#include "kits/acquiring/api/client/URLDataLoader.h"

#include "kits/acquiring/api/client/Decoding.h"
#include "kits/acquiring/api/request/KorvoCoreURLRequestBuilder.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <utility>

namespace parvelo::acquiring {

URLDataLoader::URLDataLoader(NetworkClient networkClient)
    : m_networkClient(std::move(networkClient))
{
}

std::shared_ptr<Cancellable> URLDataLoader::loadData(const QUrl& url, Completion<QByteArray> completion)
{
    const net::HttpRequest request{.url = url, .timeout = KorvoCoreURLRequestBuilder::timeout};
    // A 204 answer arrives with an empty body, so it completes with an empty array and not with an
    // error.
    const auto body = [](const net::HttpResponse& response) { return response.body.value_or(QByteArray()); };
    return m_networkClient.performRequest(request, decoding(body, std::move(completion)));
}

} // namespace parvelo::acquiring
