/*
 * Posts a challenge's result as the single form field `cres`, with no terminal key and no token.
 */
#include "kits/acquiring/api/threeds/Submit3DSAuthorizationV2Request.h"

#include "kits/acquiring/api/request/NetworkRequest.h"
#include "kits/acquiring/api/threeds/ThreeDSURLBuilder.h"

namespace parvelo::acquiring {

Submit3DSAuthorizationV2Request::Submit3DSAuthorizationV2Request(const CresData& data, const QUrl& baseURL)
    : AcquiringRequest(baseURL, ThreeDSPath::confirmationV2, {{"cres", data.cres}})
{
    // Set in the body because these are inherited members, which this constructor's initializer
    // list cannot name.
    parametersEncoding = ParametersEncoding::urlEncodedForm;
    terminalKeyProvidingStrategy = TerminalKeyProvidingStrategy::never;
    tokenFormationStrategy = TokenFormationStrategy::none();
}

} // namespace parvelo::acquiring
