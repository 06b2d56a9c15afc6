#pragma once

#include "platform/core/Error.h"

namespace parvelo::acquiring {

/// Why the issuer's challenge could not be put before the customer.
enum class ThreeDSPresentationError { noPresenter = 1, noAppBasedController };

[[nodiscard]] ErrorInfo errorInfo(ThreeDSPresentationError error);

} // namespace parvelo::acquiring
