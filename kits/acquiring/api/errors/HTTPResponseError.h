#pragma once

#include "platform/core/Error.h"
#include "platform/net/HttpResponse.h"

#include <QString>

namespace parvelo::acquiring {

/// An answer of the older calls that cannot be read. Its description quotes the body, rebill ids and tokens redacted,
/// and so is still not for a customer's eyes.
struct HTTPResponseError {
    enum class ErrorKind { errorResponse, invalidResponse };

    /// With its body.
    net::HttpResponse response;
    ErrorKind kind = ErrorKind::invalidResponse;

    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] ErrorInfo errorInfo() const;
};

} // namespace parvelo::acquiring
