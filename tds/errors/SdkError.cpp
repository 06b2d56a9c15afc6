/*
 * Describes the SDK's own failures and wraps them for functions that give a Result.
 */
#include "tds/errors/SdkError.h"

namespace parvelo::tds {

ErrorInfo SdkError::errorInfo() const
{
    // The code is the enumerator's position, 0 for invalidInputException, so reordering Kind
    // changes it.
    return {.domain = "SdkError", .code = static_cast<int>(kind), .localizedDescription = message};
}

std::unexpected<Error> invalidInput(QString message)
{
    return std::unexpected<Error>(SdkError{SdkError::Kind::invalidInputException, std::move(message)});
}

std::unexpected<Error> invalidAcsResponse(QString message)
{
    return std::unexpected<Error>(SdkError{SdkError::Kind::invalidAcsResponseException, std::move(message)});
}

} // namespace parvelo::tds
