#pragma once

#include "platform/core/Result.h"
#include "platform/core/json/JsonError.h"
#include "platform/core/json/JsonReader.h"

#include <vector>

namespace parvelo::acquiring {

/// Reading it never fails, so that one bad element does not cost the rest of a list.
template <class Value>
struct SafeDecodable {
    Result<Value, JsonError> decodingResult;

    [[nodiscard]] static SafeDecodable fromJson(JsonReader& reader) { return {decodeJson<Value>(reader.json())}; }
};

/// The elements that could be read, in their order.
template <class Value>
[[nodiscard]] std::vector<Value> decodedValues(const std::vector<SafeDecodable<Value>>& elements)
{
    std::vector<Value> values;
    for (const auto& element : elements) {
        if (element.decodingResult) {
            values.push_back(*element.decodingResult);
        }
    }
    return values;
}

} // namespace parvelo::acquiring
