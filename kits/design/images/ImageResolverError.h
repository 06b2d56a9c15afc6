/*
 * Declares the resolvers' error and its conversion to an `ErrorInfo`.
 */
#pragma once

#include "platform/core/Error.h"

namespace parvelo::design {

// The position becomes the error code, so reordering changes codes.
enum class ImageResolverError { noDataForImageResolverResult };

[[nodiscard]] ErrorInfo errorInfo(ImageResolverError error);

} // namespace parvelo::design
