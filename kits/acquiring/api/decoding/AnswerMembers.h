#pragma once

#include "platform/core/json/JsonReader.h"

#include <cstdint>

namespace parvelo::acquiring {

/// "ErrorCode", which the API sends as text; fails unless that is a decimal integer.
[[nodiscard]] std::int64_t readErrorCode(JsonReader& reader);

/// "ErrorCode" as the envelope reads it: it must be text, and text that is no integer counts as 0.
[[nodiscard]] std::int64_t readErrorCodeOrZero(JsonReader& reader);

/// The nearest code that an `Error` can carry.
[[nodiscard]] int narrowErrorCode(std::int64_t errorCode);

/// An id that the API sends now as decimal text, now as a number.
struct NumericId {
    std::int64_t value = 0;

    [[nodiscard]] static NumericId fromJson(JsonReader& reader);
};

} // namespace parvelo::acquiring
