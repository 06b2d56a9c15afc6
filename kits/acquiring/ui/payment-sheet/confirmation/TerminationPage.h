#pragma once

#include "kits/acquiring/api/decoding/AcquiringResponse.h"
#include "platform/core/Result.h"
#include "platform/core/json/JsonReader.h"

#include <QByteArray>

namespace parvelo::acquiring {

/// Reads the answer that the acquiring API prints at the end of a browser challenge.
class TerminationPage {
public:
    /// A challenge that ended without a page passes its error on.
    template <class Response>
    [[nodiscard]] static Result<Response> decode(const Result<QByteArray>& page)
    {
        const auto head = acceptedHead(page);
        if (!head) {
            return std::unexpected(head.error());
        }
        return mapError(decodeJson<Response>(*page), [&](const JsonError&) { return errorOf(*head); });
    }

private:
    [[nodiscard]] static Result<AcquiringResponse> acceptedHead(const Result<QByteArray>& page);
    [[nodiscard]] static Error errorOf(const AcquiringResponse& head);
};

} // namespace parvelo::acquiring
