/*
 * Picks the service that answers the web views' authentication challenges: the configured one if
 * set, and otherwise a new default on each call, built on the SDK's certificate validator.
 */
#include "kits/acquiring/payments/controller/UISDKConfiguration.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/api/trust/DefaultAuthChallengeService.h"

namespace parvelo::acquiring {

std::shared_ptr<IWebViewAuthChallengeService>
UISDKConfiguration::makeWebViewAuthChallengeService(const AcquiringSdk& coreSDK) const
{
    if (webViewAuthChallengeService) {
        return webViewAuthChallengeService;
    }
    return std::make_shared<DefaultWebViewAuthChallengeService>(coreSDK.certificateValidator());
}

} // namespace parvelo::acquiring
