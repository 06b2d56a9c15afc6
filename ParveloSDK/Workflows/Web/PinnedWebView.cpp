/*
 * Creates a web view as a child of the given widget and routes its authentication challenges to
 * the pinning service.
 */
#include "ParveloSDK/Workflows/Web/PinnedWebView.h"

#include "kits/design/layout/Pinning.h"
#include "kits/pinning/IHTTPPublicKeyPinningService.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo {

web::WebView* addPinnedWebView(QWidget& parent, std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService)
{
    auto* webView = new web::WebView(&parent);
    design::followSuperviewSize(*webView);
    webView->onChallenge = [service = std::move(hpkpService)](const net::AuthChallenge& challenge,
                                                              const net::ChallengeCompletion& completion) {
        // The capture copies the service, the challenge and the completion. References to the
        // handler's arguments could dangle by the time the queue runs the task.
        DispatchQueue::global().async([=] { service->handleWebViewChallenge(challenge, completion); });
    };
    return webView;
}

} // namespace parvelo
