#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/client/Decoding.h"
#include "kits/acquiring/api/client/NetworkClient.h"
#include "kits/acquiring/api/request/NetworkRequest.h"
#include "platform/core/Result.h"
#include "platform/core/json/JsonReader.h"
#include "platform/net/HttpResponse.h"

#include <memory>
#include <utility>

namespace parvelo::acquiring {

/// Fetches JSON documents from outside the acquiring API: nothing is added to a request, and an answer has no envelope.
class ExternalAPIClient {
public:
    explicit ExternalAPIClient(NetworkClient networkClient)
        : m_networkClient(std::move(networkClient))
    {
    }

    /// Fails with a `NetworkError`, also when cancelled, or with the `JsonError` of the body.
    template <class Payload>
    std::shared_ptr<Cancellable> performRequest(const NetworkRequest& request, Completion<Payload> completion) const
    {
        const auto decode = [](const net::HttpResponse& response) -> Result<Payload> {
            return decodeJson<Payload>(*response.body);
        };
        return m_networkClient.performRequest(request, decoding(decode, std::move(completion)));
    }

private:
    NetworkClient m_networkClient;
};

} // namespace parvelo::acquiring
