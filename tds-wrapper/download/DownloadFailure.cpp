/*
 * Turns a download failure into a domain and a code; `fingerprintMismatch`, for one, becomes code
 * 1.
 */
#include "tds-wrapper/download/DownloadFailure.h"

namespace parvelo::tds_wrapper {

ErrorInfo errorInfo(DownloadFailure failure)
{
    return {.domain = "DownloadFailure", .code = static_cast<int>(failure)};
}

} // namespace parvelo::tds_wrapper
