#include "kits/acquiring/payments/controller/UISDKConfiguration.h"

#include "kits/acquiring/api/trust/DefaultAuthChallengeService.h"

namespace parvelo::acquiring {

std::shared_ptr<IWebViewAuthChallengeService> UISDKConfiguration::makeWebViewAuthChallengeService() const
{
    if (webViewAuthChallengeService) {
        return webViewAuthChallengeService;
    }
    return std::make_shared<DefaultWebViewAuthChallengeService>();
}

} // namespace parvelo::acquiring
