/*
 * Describes the SBP errors by a domain and a number.
 */
#include "kits/acquiring/ui/sbp/services/SBPErrors.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(SBPLinkError error)
{
    // The code is the enumerator's value, so reordering the enumerators would change it.
    return {.domain = "DefaultSBPApplicationOpener.Error", .code = std::to_underlying(error)};
}

ErrorInfo SBPPaymentError::errorInfo() const
{
    return {.domain = "SBPPaymentError", .code = 0};
}

} // namespace parvelo::acquiring
