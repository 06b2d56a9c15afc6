/*
 * Describes each error with one shared domain and text, so just the code, from 1 for `noSheet` to
 * 4 for `noCurrentPayment`, tells them apart.
 */
#include "kits/acquiring/ui/payment-sheet/AcquiringUIError.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(AcquiringUIError error)
{
    return {
        .domain = "AcquiringUIError",
        .code = std::to_underlying(error),
        .localizedDescription = KorvoUILocalizable::unknownErrorStatus(),
    };
}

} // namespace parvelo::acquiring
