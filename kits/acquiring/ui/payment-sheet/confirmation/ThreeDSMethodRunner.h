#pragma once

#include "kits/acquiring/api/threeds/ThreeDSURLRequestBuilder.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringView.h"

#include <memory>

namespace parvelo::web {
class WebView;
}

namespace parvelo::acquiring {

/// Loads the issuer's 3-D Secure method page out of sight. Nothing waits for that page.
class ThreeDSMethodRunner {
public:
    ThreeDSMethodRunner(ThreeDSURLRequestBuilder requestBuilder,
                        std::shared_ptr<IWebViewAuthChallengeService> challengeService);
    ~ThreeDSMethodRunner();

    /// In the presenter's web view; without one, in a web view that is kept until the next call.
    void threeDSMethodCheck(const Checking3DSURLData& data, AcquiringView* presenter = nullptr);

private:
    ThreeDSURLRequestBuilder m_requestBuilder;
    std::shared_ptr<IWebViewAuthChallengeService> m_challengeService;
    std::unique_ptr<web::WebView> m_webViewFor3DSChecking;
};

} // namespace parvelo::acquiring
