/*
 * Gives a building error its domain and a code equal to the enumerator's number: failedToBuildPath
 * is 1, and reordering the enum would change that.
 */
#include "kits/acquiring/api/request/RequestBuildingError.h"

#include <utility>

namespace parvelo::acquiring {

ErrorInfo errorInfo(RequestBuildingError error)
{
    return {.domain = "KorvoCoreURLRequestBuilder.Error", .code = std::to_underlying(error)};
}

} // namespace parvelo::acquiring
