/*
 * Loads the response's page into an offline web view and turns its form submission into a call on
 * the transaction. Pages may arrive before or after the screen appears, so both setPages and
 * viewWillAppear try to load, and two flags decide which of them does. While the screen is shown,
 * the return watcher can swap in the refresh page.
 */
#include "tds/screens/html/ChallengeWebViewController.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Url.h"

#include <utility>

namespace parvelo::tds {

namespace {

constexpr auto submissionPrefix = "https://emv3ds/challenge";

} // namespace

void ChallengeWebViewController::setPages(ChallengePages pages)
{
    m_pages = std::move(pages);
    m_returnWatcher.forgetDeparture();
    m_needsLoad = true;
    loadPageIfNeeded();
}

void ChallengeWebViewController::viewDidLoad()
{
    ChallengeViewController::viewDidLoad();
    m_challengeWebView = new web::WebView(web::Reach::offline);
    m_challengeWebView->setObjectName("challengeWebView");
    // The guard keeps a late callback from reaching a destroyed controller. It needs the
    // controller to be owned by a shared_ptr, as weak_from_this is empty otherwise.
    m_challengeWebView->decidePolicy =
        ifAlive(weak_from_this(), [this](const web::NavigationAction& action) { return decidePolicy(action.url); });
    setBody(m_challengeWebView);
}

void ChallengeWebViewController::viewWillAppear(bool /*animated*/)
{
    m_isShown = true;
    m_returnWatcher.startListening([this] { showRefreshPage(); });
    loadPageIfNeeded();
}

void ChallengeWebViewController::viewWillDisappear(bool /*animated*/)
{
    m_isShown = false;
    m_returnWatcher.stopListening();
}

void ChallengeWebViewController::loadPageIfNeeded()
{
    // The order of the operands matters: while the screen is hidden, the exchange is skipped and
    // the request stays pending. Once loaded, the page is not loaded again when the screen
    // reappears.
    if (m_isShown && std::exchange(m_needsLoad, false)) {
        m_challengeWebView->loadHtml(m_pages.pageString);
    }
}

void ChallengeWebViewController::showRefreshPage()
{
    if (m_pages.returnFromOobPage) {
        m_challengeWebView->loadHtml(*m_pages.returnFromOobPage);
    }
}

web::NavigationPolicy ChallengeWebViewController::decidePolicy(const QUrl& url)
{
    if (url.scheme() == "about") {
        return web::NavigationPolicy::allow;
    }
    if (const QString address = absoluteString(url); address.startsWith(submissionPrefix, Qt::CaseInsensitive)) {
        handleChallengeFormSubmission(address);
    }
    // A submission is cancelled too: its data is read from the address, and nothing is fetched.
    return web::NavigationPolicy::cancel;
}

void ChallengeWebViewController::handleChallengeFormSubmission(const QString& address)
{
    submit([address](ICardholderActions& transaction) {
        // An address ending in "?a=1" sends "a=1"; one without a question mark ends the challenge
        // with an error.
        if (const auto mark = address.indexOf(u'?'); mark >= 0) {
            transaction.sendHtmlChallengeData(address.mid(mark + 1));
        } else {
            transaction.endWithRuntimeError("Html form made incorrect call.");
        }
    });
}

} // namespace parvelo::tds
