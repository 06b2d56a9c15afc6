#pragma once

#include "kits/acquiring/api/errors/HTTPResponseError.h"
#include "platform/core/Result.h"
#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"
#include "platform/net/HttpResponse.h"

#include <utility>

namespace parvelo::acquiring {

/// Reads the answers of the older calls. A refusal becomes an error whose domain is the API's message and whose
/// code is the API's code; a body that cannot be read becomes an `HTTPResponseError`.
class DeprecatedDecoder {
public:
    template <class Response>
    [[nodiscard]] static Result<Response> decode(const net::HttpResponse& response)
    {
        const auto json = acceptedBody(response);
        if (!json) {
            return std::unexpected(json.error());
        }
        auto decoded = decodeJson<Response>(*json);
        if (!decoded) {
            return std::unexpected(HTTPResponseError{response});
        }
        return *std::move(decoded);
    }

private:
    static Result<Json> acceptedBody(const net::HttpResponse& response);
};

} // namespace parvelo::acquiring
