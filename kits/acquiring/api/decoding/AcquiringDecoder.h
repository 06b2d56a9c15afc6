/*
 * Turns a body into a payload by the strategy that the request carries. The standard one expects
 * an envelope; the clipped one also takes a bare payload and tries the envelope last. Text that is
 * not JSON and an envelope that cannot be read both give `invalidResponse`, while a failure told
 * by the acquirer keeps its details.
 */
#pragma once

#include "kits/acquiring/api/decoding/APIResponse.h"
#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/api/errors/APIFailureError.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QByteArray>

#include <utility>

namespace parvelo::acquiring {

/// Reads a body as a payload or an `APIError`. Why a body cannot be read is not passed on.
class AcquiringDecoder {
public:
    template <class Payload>
    [[nodiscard]] static Result<Payload> decode(const QByteArray& body, AcquiringDecodingStrategy strategy)
    {
        const auto json = Json::parse(body);
        if (!json) {
            return std::unexpected(APIError::invalidResponse());
        }
        if (strategy == AcquiringDecodingStrategy::clipped) {
            return decodeClipped<Payload>(*json);
        }
        return decodeEnvelope<Payload>(*json);
    }

private:
    template <class Payload>
    static Result<Payload> decodeEnvelope(const Json& json)
    {
        // Two results are nested here: the outer one tells whether the envelope could be read, the
        // inner one whether the call succeeded.
        auto envelope = decodeJson<APIResponse<Payload>>(json);
        if (!envelope) {
            return std::unexpected(APIError::invalidResponse());
        }
        if (!envelope->result) {
            return std::unexpected(APIError::failure(envelope->result.error()));
        }
        return *std::move(envelope->result);
    }

    template <class Payload>
    static Result<Payload> decodeClipped(const Json& json)
    {
        // Failures are looked for first, since a payload with few required members might decode
        // from a failure's JSON and hide it. A code of 0 does not count as one here.
        if (const auto failure = decodeJson<APIFailureError>(json); failure && failure->errorCode != 0) {
            return std::unexpected(APIError::failure(*failure));
        }
        if (auto payload = decodeJson<Payload>(json)) {
            return *std::move(payload);
        }
        // Reached, for example, by a false `success` with code 0 where a list was expected; the
        // envelope then supplies the failure.
        return decodeEnvelope<Payload>(json);
    }
};

} // namespace parvelo::acquiring
