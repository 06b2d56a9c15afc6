#pragma once

#include "platform/core/Error.h"

namespace parvelo::acquiring {

/// Why no request could be made. Callers get it inside `NetworkError::failedToCreateRequest`.
enum class RequestBuildingError { parametersEncodingFailed, failedToBuildPath, cardDataEncryptionFailed };

[[nodiscard]] ErrorInfo errorInfo(RequestBuildingError error);

} // namespace parvelo::acquiring
