#include "kits/acquiring/ui/cards/data/AddCardOptions.h"

namespace parvelo::acquiring {

ErrorInfo errorInfo(AddCardError error)
{
    return {
        .domain = "AddCardError",
        .code = static_cast<int>(error),
        .localizedDescription =
            "`paymentId` is required in the `AddCard` response when `checkType` is `3DS`, `3DSHOLD` or `HOLD`",
    };
}

} // namespace parvelo::acquiring
