#pragma once

#include "kits/acquiring/api/trust/IAcquiringAuthChallengeService.h"

#include <memory>

namespace parvelo::web {
class WebView;
}

namespace parvelo::acquiring {

/// Lets the service decide which servers the web view trusts.
void routeChallenges(web::WebView& webView, std::shared_ptr<IWebViewAuthChallengeService> service);

} // namespace parvelo::acquiring
