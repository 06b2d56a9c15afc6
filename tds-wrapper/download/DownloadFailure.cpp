#include "tds-wrapper/download/DownloadFailure.h"

namespace parvelo::tds_wrapper {

ErrorInfo StatusCodeFailure::errorInfo() const
{
    return {.domain = "StatusCodeFailure", .code = statusCode};
}

ErrorInfo errorInfo(DownloadFailure failure)
{
    return {.domain = "DownloadFailure", .code = static_cast<int>(failure)};
}

} // namespace parvelo::tds_wrapper
