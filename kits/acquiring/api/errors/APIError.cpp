/*
 * Describes a refusal in the API's terms and an unreadable answer with a fixed text and code 0.
 */
#include "kits/acquiring/api/errors/APIError.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"

namespace parvelo::acquiring {

ErrorInfo APIError::errorInfo() const
{
    return {
        .domain = "APIError",
        .code = failureError ? narrowErrorCode(failureError->errorCode) : 0,
        .localizedDescription =
            failureError ? failureError->errorDescription() : KorvoCoreLocalizable::invalidResponse(),
    };
}

} // namespace parvelo::acquiring
