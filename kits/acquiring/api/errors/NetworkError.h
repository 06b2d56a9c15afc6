#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// A call that brought no answer worth reading.
struct NetworkError {
    enum class Kind { failedToCreateRequest, transportError, serverError, emptyResponse };

    Kind kind = Kind::emptyResponse;
    /// Set for `failedToCreateRequest` and `transportError`.
    std::optional<Error> cause{};
    /// Set for `serverError`.
    int statusCode = 0;

    [[nodiscard]] static NetworkError failedToCreateRequest(Error cause);
    [[nodiscard]] static NetworkError transportError(Error cause);
    [[nodiscard]] static NetworkError serverError(int statusCode);
    [[nodiscard]] static NetworkError emptyResponse();

    [[nodiscard]] int errorCode() const;
    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const NetworkError&) const = default;
};

} // namespace parvelo::acquiring
