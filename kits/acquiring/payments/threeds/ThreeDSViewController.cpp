/*
 * Loads the challenge request into a web view and turns navigation, load and close events into one
 * result for `onResultReceived`. The turning point is a main-frame navigation to a callback
 * address: it sets `m_hasSentResult` and covers the pages, and from then on a failure or a close
 * counts as unanswered. Finished loads go through `readPage` to the handler, which decides whether
 * that page ends the challenge. Whichever event reports first wins.
 */
#include "kits/acquiring/payments/threeds/ThreeDSViewController.h"

#include "kits/acquiring/payments/threeds/ChallengePage.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "kits/acquiring/payments/threeds/WebViewTrust.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/web/WebView.h"

#include <QGridLayout>

namespace parvelo::acquiring {

ThreeDSViewController::ThreeDSViewController(net::HttpRequest urlRequest, ThreeDSWebViewHandler handler,
                                             std::shared_ptr<IWebViewAuthChallengeService> authChallengeService)
    : m_urlRequest(std::move(urlRequest))
    , m_handler(std::move(handler))
    , m_authChallengeService(std::move(authChallengeService))
{
}

void ThreeDSViewController::loadView()
{
    m_webView = new web::WebView;
    m_webView->setObjectName("threeDSWebView");
    m_webView->setBackgroundColor(ui::colors::systemBackground());
    m_webView->decidePolicy =
        ifAlive(weak_from_this(), [this](const web::NavigationAction& action) { return decidePolicy(action); });
    m_webView->onFinished = ifAlive(weak_from_this(), [this] {
        // Once the result is sent the cover holds the focus, and a callback page that finishes
        // loading must not take it back.
        if (!m_hasSentResult) {
            m_webView->setFocus();
        }
        readPage();
    });
    m_webView->onFailed = ifAlive(weak_from_this(), [this](const Error& /*error*/) { handleLostPage(); });
    // A load stopped before the result is sent leaves the challenge open; afterwards it means that
    // the awaited answer will not arrive.
    m_webView->onStopped = ifAlive(weak_from_this(), [this] {
        if (m_hasSentResult) {
            handleLostPage();
        }
    });
    routeChallenges(*m_webView, m_authChallengeService);

    m_cover = new ui::View;
    m_cover->setObjectName("threeDSAnswerCover");
    m_cover->setBackgroundColor(ui::colors::systemBackground());
    auto* spinner = new ui::ActivityIndicator(ui::ActivityIndicator::Style::large);
    spinner->startAnimating();
    (new QVBoxLayout(m_cover))->addWidget(spinner, 0, Qt::AlignCenter);
    m_cover->hide();

    auto* root = new ui::View;
    auto* layers = new QGridLayout(root);
    layers->setContentsMargins({});
    // Both widgets share one grid cell, so the cover lies exactly over the web view. The layout
    // also makes `root` their parent, which then owns them.
    layers->addWidget(m_webView, 0, 0);
    layers->addWidget(m_cover, 0, 0);
    setView(root);
}

void ThreeDSViewController::viewDidLoad()
{
    const auto onClose = ifAlive(weak_from_this(), [this] { reportClosed(); });
    navigationItem().setRightBarButtonItem(ui::BarButtonItem::close(onClose));
}

void ThreeDSViewController::viewWillAppear(bool /*animated*/)
{
    m_webView->load(m_urlRequest);
}

void ThreeDSViewController::reportClosed()
{
    // Set before the report, so that a handler that takes the screen away at once already finds
    // `hasEnded()` true.
    m_isClosed = true;
    if (m_hasSentResult) {
        callOnce(onResultReceived, web_result::Unanswered{});
    } else {
        callOnce(onResultReceived, web_result::Cancelled{});
    }
}

web::NavigationPolicy ThreeDSViewController::decidePolicy(const web::NavigationAction& action)
{
    // Decided when the navigation starts, not when it finishes, because a close or failure in
    // between must not pass for a cancellation. A frame inside the page that goes to such an
    // address does not count.
    if (action.isMainFrame && m_handler.isCallbackPage(action.url)) {
        m_hasSentResult = true;
        coverPages();
    }
    return web::NavigationPolicy::allow;
}

void ThreeDSViewController::readPage()
{
    const auto onPage = [this](const ChallengePage& page) { handlePage(page.url, page.responseData); };
    readChallengePage(*m_webView, m_handler, ifAlive(weak_from_this(), onPage));
}

void ThreeDSViewController::handlePage(const QUrl& pageUrl, const std::optional<QByteArray>& responseData)
{
    // Without a result from the handler the challenge simply goes on to its next page.
    if (const auto result = m_handler.handle<GetPaymentStatePayload>(pageUrl, responseData)) {
        callOnce(onResultReceived, *result);
    }
}

void ThreeDSViewController::coverPages()
{
    m_cover->show();
    m_cover->raise();
    m_cover->setFocus();
}

void ThreeDSViewController::handleLostPage()
{
    if (m_hasSentResult) {
        callOnce(onResultReceived, web_result::Unanswered{});
    } else {
        callOnce(onResultReceived, web_result::Finished<GetPaymentStatePayload>{
                                       std::unexpected(ThreeDSPresentationError::pageNotLoaded)});
    }
}

} // namespace parvelo::acquiring
