#pragma once

#include "kits/acquiring/api/errors/APIFailureError.h"
#include "platform/core/Error.h"

#include <optional>
#include <utility>

namespace parvelo::acquiring {

/// The acquiring API refused a call, or its answer cannot be read.
struct APIError {
    /// None for `invalidResponse`.
    std::optional<APIFailureError> failureError;

    [[nodiscard]] static APIError failure(APIFailureError error) { return {std::move(error)}; }
    [[nodiscard]] static APIError invalidResponse() { return {}; }

    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const APIError&) const = default;
};

} // namespace parvelo::acquiring
