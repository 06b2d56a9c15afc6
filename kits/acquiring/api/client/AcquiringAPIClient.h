#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/client/Decoding.h"
#include "kits/acquiring/api/client/NetworkClient.h"
#include "kits/acquiring/api/decoding/AcquiringDecoder.h"
#include "kits/acquiring/api/decoding/DeprecatedDecoder.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/request/AcquiringRequestAdapter.h"
#include "kits/acquiring/api/request/RequestBuildingError.h"
#include "platform/core/Result.h"
#include "platform/net/HttpResponse.h"

#include <memory>
#include <utility>

namespace parvelo::acquiring {

/// Completes a request, sends it and decodes the answer. A call ends in one completion or, once cancelled, in none.
///
/// Answers arrive on the session's queue. What fails before anything is sent is reported where it happens, which
/// may be within the call.
class AcquiringAPIClient {
public:
    /// A request that could not be made is a call like any other, which fails with `failedToCreateRequest`.
    using Request = Result<AcquiringRequest, RequestBuildingError>;

    AcquiringAPIClient(AcquiringRequestAdapter requestAdapter, NetworkClient networkClient);

    template <class Payload>
    std::shared_ptr<Cancellable> performRequest(Request request, Completion<Payload> completion) const
    {
        const auto strategy = request ? request->decodingStrategy : AcquiringDecodingStrategy::standard;
        const auto decode = [strategy](const net::HttpResponse& response) {
            return AcquiringDecoder::decode<Payload>(*response.body, strategy);
        };
        return send(std::move(request), decoding(decode, std::move(completion)));
    }

    template <class Response>
    std::shared_ptr<Cancellable> performDeprecatedRequest(Request request, Completion<Response> completion) const
    {
        return send(std::move(request), decoding(&DeprecatedDecoder::decode<Response>, std::move(completion)));
    }

private:
    std::shared_ptr<Cancellable> send(Request request, Completion<net::HttpResponse> completion) const;

    AcquiringRequestAdapter m_requestAdapter;
    NetworkClient m_networkClient;
};

} // namespace parvelo::acquiring
