#pragma once

#include "platform/core/Error.h"

namespace parvelo::tds_wrapper {

/// An answer whose status is outside 200 to 299.
struct StatusCodeFailure {
    int statusCode;

    [[nodiscard]] ErrorInfo errorInfo() const;
};

/// An accepted answer that does not hold the certificate asked for.
enum class DownloadFailure { noDataFound, notACertificate, fingerprintMismatch };

[[nodiscard]] ErrorInfo errorInfo(DownloadFailure failure);

} // namespace parvelo::tds_wrapper
