#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpResponse.h"

#include <utility>

namespace parvelo::acquiring {

/// A completion for the network client that hands `decode(response)` to `completion`, and a failure as it is.
template <class Decode, class Value>
[[nodiscard]] Completion<net::HttpResponse> decoding(Decode decode, Completion<Value> completion)
{
    return [decode = std::move(decode), completion = std::move(completion)](Result<net::HttpResponse> response) {
        if (response) {
            completion(decode(*response));
        } else {
            completion(std::unexpected(response.error()));
        }
    };
}

} // namespace parvelo::acquiring
