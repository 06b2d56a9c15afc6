#pragma once

#include "platform/core/Error.h"

namespace parvelo::tds_wrapper {

/// An accepted answer that does not hold the certificate asked for.
enum class DownloadFailure { notACertificate, fingerprintMismatch };

[[nodiscard]] ErrorInfo errorInfo(DownloadFailure failure);

} // namespace parvelo::tds_wrapper
