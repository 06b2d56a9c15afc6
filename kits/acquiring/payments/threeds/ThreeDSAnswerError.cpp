/*
 * Maps the lost answer to an error domain, text and number, the enum's own value: `lost` gives 1.
 */
#include "kits/acquiring/payments/threeds/ThreeDSAnswerError.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(ThreeDSAnswerError error)
{
    return {
        .domain = "ThreeDSAnswerError",
        .code = std::to_underlying(error),
        .localizedDescription = "The acquirer's answer to the 3-D Secure challenge was lost",
    };
}

} // namespace parvelo::acquiring
