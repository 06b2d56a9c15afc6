#pragma once

#include "platform/core/Error.h"

namespace parvelo::acquiring {

/// Why the issuer's challenge could not be put before the customer.
enum class ThreeDSPresentationError {
    noPresenter = 1,
    noAppBasedController,
    /// A page of the issuer's did not load before the challenge's result was sent.
    pageNotLoaded,
};

[[nodiscard]] ErrorInfo errorInfo(ThreeDSPresentationError error);

} // namespace parvelo::acquiring
