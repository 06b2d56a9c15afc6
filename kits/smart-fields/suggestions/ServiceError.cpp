/*
 * Describes a service error by domain and number; `parsing` has code 0.
 */
#include "kits/smart-fields/suggestions/ServiceError.h"

namespace parvelo::fields {

ErrorInfo errorInfo(ServiceError error)
{
    return {.domain = "ServiceError", .code = static_cast<int>(error)};
}

} // namespace parvelo::fields
