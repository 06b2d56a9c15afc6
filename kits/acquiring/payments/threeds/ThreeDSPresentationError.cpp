/*
 * Gives all presentation failures one text, so the code tells them apart: `noPresenter` is 1,
 * `pageNotLoaded` is 3.
 */
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(ThreeDSPresentationError error)
{
    return {
        .domain = "ThreeDSPresentationError",
        .code = std::to_underlying(error),
        .localizedDescription = "The 3-D Secure challenge cannot be shown",
    };
}

} // namespace parvelo::acquiring
