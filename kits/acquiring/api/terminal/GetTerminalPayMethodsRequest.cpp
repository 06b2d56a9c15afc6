/*
 * Describes a POST with no parameters of its own. The empty Json::Object selects the POST
 * constructor; without it the call would be a GET and get no terminal key.
 */
#include "kits/acquiring/api/terminal/GetTerminalPayMethodsRequest.h"

#include "platform/core/json/Json.h"

namespace parvelo::acquiring {

GetTerminalPayMethodsRequest::GetTerminalPayMethodsRequest(const QUrl& baseURL)
    : AcquiringRequest(baseURL, "v2/GetTerminalPayMethods", Json::Object())
{
}

} // namespace parvelo::acquiring
