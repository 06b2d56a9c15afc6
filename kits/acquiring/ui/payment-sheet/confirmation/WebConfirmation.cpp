#include "kits/acquiring/ui/payment-sheet/confirmation/WebConfirmation.h"

#include "kits/acquiring/payments/threeds/ChallengePage.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "kits/acquiring/payments/threeds/WebViewTrust.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/WebViewController.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/navigation/NavigationController.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

/// The screen has its `onCancel` for as long as the confirmation is open.
void handlePage(WebViewController& screen, const ChallengePage& page, const Completion<QByteArray>& completion)
{
    if (!screen.onCancel) {
        return;
    }
    if (ThreeDSWebViewHandler::isCancelPage(page.url)) {
        screen.dismissFromPresenter(true, std::exchange(screen.onCancel, nullptr));
    } else if (page.responseData) {
        screen.onCancel = nullptr;
        screen.dismissFromPresenter(true, [completion, answer = *page.responseData] { completion(answer); });
    }
}

void watchPages(const std::shared_ptr<WebViewController>& screen, const ThreeDSWebViewHandler& handler,
                const Completion<QByteArray>& completion)
{
    const auto onPage = ifAlive(
        screen, [&open = *screen, completion](const ChallengePage& page) { handlePage(open, page, completion); });
    web::WebView& webView = *screen->webView();
    webView.onFinished = [&webView, handler, onPage] { readChallengePage(webView, handler, onPage); };
}

} // namespace

WebConfirmation::WebConfirmation(std::shared_ptr<PaymentSheetSession> session, ThreeDSWebViewHandler handler,
                                 std::shared_ptr<IWebViewAuthChallengeService> challengeService)
    : m_session(std::move(session))
    , m_handler(std::move(handler))
    , m_challengeService(std::move(challengeService))
{
}

void WebConfirmation::presentWebView(const Result<net::HttpRequest>& request, Completion<QByteArray> completion,
                                     std::function<void()> onCancel) const
{
    const auto presenter = m_session->presenter();
    if (!request || !presenter) {
        completion(std::unexpected(request ? Error(ThreeDSPresentationError::noPresenter) : request.error()));
        return;
    }

    const auto screen = std::make_shared<WebViewController>();
    screen->onCancel = [closing = std::weak_ptr(screen), session = m_session, onCancel = std::move(onCancel)] {
        if (const auto open = closing.lock()) {
            open->onCancel = nullptr;
        }
        session->closeSheet(onCancel);
    };
    routeChallenges(*screen->webView(), m_challengeService);
    watchPages(screen, m_handler, completion);
    // Not through `urlRequest`, which would post the challenge anew each time the screen comes back into view.
    const auto load = [&open = *screen, challenge = *request] { open.webView()->load(challenge); };
    presenter->present(std::make_shared<ui::NavigationController>(screen), true, ifAlive(screen, load));
}

} // namespace parvelo::acquiring
