#pragma once

#include "platform/core/Result.h"
#include "platform/core/json/JsonReader.h"
#include "platform/net/IHttpSession.h"

namespace parvelo::reliability {

struct JSONDataParser {
    /// The success body of a 2xx answer. The error body of any other is the failure, as is whatever keeps either
    /// from being read.
    template <class Response, class ErrorResponse>
    [[nodiscard]] static Result<Response> parse(const net::HttpResponse& answer)
    {
        const QByteArray body = answer.body.value_or(QByteArray());
        if (answer.isSuccessful())
            return decodeJson<Response>(body);

        const auto refusal = decodeJson<ErrorResponse>(body);
        return std::unexpected(refusal ? Error(*refusal) : Error(refusal.error()));
    }
};

} // namespace parvelo::reliability
