/*
 * Converts raw numbers to error codes, and errors to the platform's general form.
 */
#include "tds-wrapper/TDSWrapperError.h"

namespace parvelo::tds_wrapper {

std::optional<TDSWrapperError::Code> TDSWrapperError::codeFromRawValue(int rawValue)
{
    using enum Code;
    // Compares with the listed codes, so 21 gives networkError and 2 gives nothing. A new code
    // must be added here to be recognised.
    for (const Code code : {internalError, networkError, couldNotFindCertificate, certificateDataIsCorrupted}) {
        if (static_cast<int>(code) == rawValue)
            return code;
    }
    return std::nullopt;
}

ErrorInfo TDSWrapperError::errorInfo() const
{
    ErrorInfo info{.domain = "TDSWrapperError", .code = static_cast<int>(code), .reason = message};
    // Just the first underlying error is carried over.
    if (!underlyingErrors.empty())
        info.underlying = underlyingErrors.front();
    return info;
}

} // namespace parvelo::tds_wrapper
