#pragma once

#include "platform/core/Error.h"

namespace parvelo::fields {

enum class ServiceError {
    /// The answer could not be read.
    parsing,
};

[[nodiscard]] ErrorInfo errorInfo(ServiceError error);

} // namespace parvelo::fields
