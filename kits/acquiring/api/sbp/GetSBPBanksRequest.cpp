/*
 * Describes a GET of a fixed path; being no AcquiringRequest, it has no terminal key or token
 * strategy.
 */
#include "kits/acquiring/api/sbp/GetSBPBanksRequest.h"

namespace parvelo::acquiring {

GetSBPBanksRequest::GetSBPBanksRequest(const QUrl& sbpMembersBaseURL)
    : NetworkRequest{.baseURL = sbpMembersBaseURL, .path = "proxyapp/c2bmembers.json", .httpMethod = HTTPMethod::get()}
{
}

} // namespace parvelo::acquiring
