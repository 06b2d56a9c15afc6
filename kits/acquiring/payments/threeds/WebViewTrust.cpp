/*
 * Binds the service into the web view's challenge callback, which shares ownership and so keeps
 * the service alive while it is set.
 */
#include "kits/acquiring/payments/threeds/WebViewTrust.h"

#include "platform/web/WebView.h"

#include <functional>

namespace parvelo::acquiring {

void routeChallenges(web::WebView& webView, std::shared_ptr<IWebViewAuthChallengeService> service)
{
    webView.onChallenge =
        std::bind_front(&IWebViewAuthChallengeService::didReceiveWebViewChallenge, std::move(service));
}

} // namespace parvelo::acquiring
