/*
 * Lets a body through for a status in the valid range, and otherwise reports a failure whose error
 * code is the status itself.
 */
#include "tds-wrapper/download/StatusCodeValidator.h"

namespace parvelo::tds_wrapper {

ErrorInfo StatusCodeValidator::Failure::errorInfo() const
{
    return {.domain = "StatusCodeValidator.Failure", .code = statusCode};
}

Result<QByteArray> StatusCodeValidator::validate(const HTTPResponse& response)
{
    // 200 and 299 pass, 199 and 300 fail.
    if (response.statusCode < validRange.first || response.statusCode > validRange.last)
        return std::unexpected(Failure{response.statusCode, validRange});
    return response.data;
}

} // namespace parvelo::tds_wrapper
