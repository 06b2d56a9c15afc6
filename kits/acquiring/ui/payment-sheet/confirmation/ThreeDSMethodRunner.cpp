#include "kits/acquiring/ui/payment-sheet/confirmation/ThreeDSMethodRunner.h"

#include "kits/acquiring/payments/threeds/WebViewTrust.h"
#include "platform/web/WebView.h"

#include <utility>

namespace parvelo::acquiring {

ThreeDSMethodRunner::ThreeDSMethodRunner(ThreeDSURLRequestBuilder requestBuilder,
                                         std::shared_ptr<IWebViewAuthChallengeService> challengeService)
    : m_requestBuilder(std::move(requestBuilder))
    , m_challengeService(std::move(challengeService))
{
}

ThreeDSMethodRunner::~ThreeDSMethodRunner() = default;

void ThreeDSMethodRunner::threeDSMethodCheck(const Checking3DSURLData& data, AcquiringView* presenter)
{
    const auto request = m_requestBuilder.buildChecking3DSRequest(data);
    if (!request) {
        return;
    }
    if (presenter) {
        presenter->loadThreeDSMethodRequest(*request, m_challengeService);
        return;
    }
    m_webViewFor3DSChecking = std::make_unique<web::WebView>();
    routeChallenges(*m_webViewFor3DSChecking, m_challengeService);
    m_webViewFor3DSChecking->load(*request);
}

} // namespace parvelo::acquiring
