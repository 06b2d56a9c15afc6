#include "kits/acquiring/api/errors/AcquiringSdkError.h"

namespace parvelo::acquiring {

ErrorInfo AcquiringSdkError::errorInfo() const
{
    return {.domain = "AcquiringSdkError", .code = std::to_underlying(kind)};
}

} // namespace parvelo::acquiring
