/*
 * Runs one load at a time for a web view, through a trust check, the browser engine and, for a
 * PDF, a separate fetch and reader. A load waits in `held`, where the engine's finish, stop and
 * fail reports are ignored, works in `inEngine`, and returns to `idle` through `end()`. Late
 * answers are sorted out by two lifetimes: `m_load` is reset whenever a load begins or ends,
 * `m_page` when the page is abandoned. Start, stop, finish and failure reach the view's owner
 * through the main queue.
 */
#include "platform/web/PageLoader.h"

#include "platform/core/Callback.h"
#include "platform/core/TransportError.h"
#include "platform/core/Url.h"
#include "platform/ui/screens/Stage.h"
#include "platform/web/Deferred.h"
#include "platform/web/WebView.h"
#include "platform/web/pdf/PdfView.h"

#include <QStackedLayout>

namespace parvelo::web {
namespace {

bool isSupported(const net::HttpRequest& request)
{
    return isSecureWebUrl(request.url) && (request.method == "GET" || request.method == "POST");
}

/// On a stage, the focus rests on nothing that takes keys until something on the screen takes it; elsewhere, on a
/// widget around the view.
bool isFocusUnclaimed(QWidget& view)
{
    if (!ui::acceptsInteraction(view))
        return false;
    if (const ui::Stage* stage = ui::stageOf(&view))
        return stage->isFocusAdrift() && stage->isReachable(&view);
    // `isAncestorOf` excludes the view itself, so focus on the view, or on a sibling such as a
    // text field, counts as claimed.
    const QWidget* focused = view.window()->focusWidget();
    return focused && focused->isAncestorOf(&view);
}

} // namespace

PageLoader::PageLoader(WebView& view, Reach reach)
    : m_view(view)
    , m_reach(reach)
    , m_layout(new QStackedLayout(&view))
    , m_trust(std::bind_front(&PageLoader::challenge, this))
{
}

PageLoader::~PageLoader() = default;

void PageLoader::load(const net::HttpRequest& request)
{
    m_timeout = request.timeout.value_or(defaultTimeout);
    // Comes before the checks, so that a refused request also reports a start before its failure,
    // and before `ifAlive(m_load, ...)`, as `begin` resets that lifetime.
    begin(Stage::held);
    if (m_reach == Reach::offline || !isSupported(request)) {
        fail(TransportError{TransportErrorCode::unsupportedURL});
        return;
    }

    m_trust.check(request.url, ifAlive(m_load, [this, request](const Result<void>& trust) {
                      if (!trust) {
                          abandonPage(trust.error());
                          return;
                      }
                      // Set before the engine is called, since a failure reported from within
                      // `load` would be ignored under `held`.
                      m_stage = Stage::inEngine;
                      browser().load(request);
                  }));
}

void PageLoader::loadHtml(const QString& html)
{
    m_timeout = defaultTimeout;
    begin(Stage::held);
    DispatchQueue::main().async(ifAlive(m_load, [this, html] {
        m_stage = Stage::inEngine;
        browser().loadHtml(html);
    }));
}

QUrl PageLoader::url() const
{
    if (m_pdf)
        return m_pdfUrl;
    return m_browser ? m_browser->url() : QUrl();
}

void PageLoader::evaluateJavaScript(const QString& script, Browser::ScriptCompletion completion)
{
    completion = deferred(m_lifetime, std::move(completion));
    // Under a PDF the browser still holds an earlier page, so a script gets no result rather than
    // that page's.
    if (m_browser && !m_pdf)
        m_browser->evaluateJavaScript(script, std::move(completion));
    else
        completion(std::nullopt);
}

void PageLoader::allCookies(Browser::CookiesCompletion completion)
{
    completion = deferred(m_lifetime, std::move(completion));
    if (m_browser)
        m_browser->allCookies(std::move(completion));
    else
        completion({});
}

NavigationPolicy PageLoader::decide(const NavigationAction& action)
{
    // Called through a copy, so a closure that replaces `decidePolicy` does not destroy itself
    // while running.
    const auto decidePolicy = m_view.decidePolicy;
    return decidePolicy ? decidePolicy(action) : NavigationPolicy::allow;
}

void PageLoader::browserDidReach(const QUrl& url)
{
    // Bound to `m_page`, so a refusal that arrives after the load has finished still takes the
    // page away. A host that merely could not be reached does not.
    m_trust.check(url, ifAlive(m_page, [this](const Result<void>& trust) {
                      if (!trust && isRefusal(trust.error()))
                          abandonPage(trust.error());
                  }));
}

void PageLoader::browserDidReject(const QString& host, const crypto::Trust& trust, std::function<void()> accept)
{
    m_trust.appeal(host, trust, ifAlive(m_page, [this, accept = std::move(accept)](const Result<void>& verdict) {
                       if (verdict)
                           accept();
                       else
                           abandonPage(verdict.error());
                   }));
}

void PageLoader::browserDidStart()
{
    // Navigation that the page starts itself, such as a followed link, opens a load here; during a
    // load this report changes nothing.
    if (m_stage == Stage::idle)
        begin(Stage::inEngine);
}

void PageLoader::browserDidFinish()
{
    // The page may have moved on to a host whose challenge is still open; until then nobody may read it.
    if (m_stage == Stage::inEngine)
        m_trust.check(m_browser->url(), ifAlive(m_load, std::bind_front(&PageLoader::showPage, this)));
}

void PageLoader::browserDidStop()
{
    if (m_stage != Stage::inEngine)
        return;
    end();
    notify(&WebView::onStopped);
}

void PageLoader::browserDidFail(const Error& error)
{
    if (m_stage == Stage::inEngine)
        fail(error);
}

void PageLoader::browserDidFindPdf(const QUrl& url)
{
    if (m_stage == Stage::held)
        return;
    // `held` keeps the engine's end of the navigation that led to the PDF from ending this load.
    // The deadline starts afresh for the document.
    begin(Stage::held);
    allCookies(ifAlive(m_load, [this, url](const std::vector<net::HttpCookie>& cookies) {
        m_trust.fetch(url, cookies, ifAlive(m_load, std::bind_front(&PageLoader::openPdf, this)));
    }));
}

void PageLoader::browserDidCrash()
{
    abandonPage(TransportError{TransportErrorCode::unknown, "The page's process ended"});
}

void PageLoader::challenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) const
{
    if (m_view.onChallenge)
        callIfSet(m_view.onChallenge, challenge, std::move(completion));
    else
        completion(net::ChallengeDisposition::performDefaultHandling, std::nullopt);
}

void PageLoader::begin(Stage stage)
{
    // Only leaving `idle` reports a start: if a second load replaces a running one, the owner
    // hears one `onStarted`, and the first load's pending answers are dropped.
    if (std::exchange(m_stage, stage) == Stage::idle)
        notify(&WebView::onStarted);
    m_load.reset();
    m_openingPdf.reset();
    m_deadline.startOnce(m_timeout, [this] { timeOut(); });
}

void PageLoader::end()
{
    m_stage = Stage::idle;
    m_load.reset();
    m_openingPdf.reset();
    m_deadline.stop();
}

void PageLoader::finish()
{
    end();
    notify(&WebView::onFinished);
}

void PageLoader::fail(const Error& error)
{
    end();
    DispatchQueue::main().async(ifAlive(m_lifetime, [this, error] { callIfSet(m_view.onFailed, error); }));
}

void PageLoader::abandonPage(const Error& error)
{
    // The browser goes too, so the next load creates a new one. A page that had long finished, as
    // after a crash, reports `onFailed` without a new `onStarted`.
    m_page.reset();
    m_browser.reset();
    m_pdf.reset();
    fail(error);
}

void PageLoader::timeOut()
{
    if (m_browser)
        m_browser->stop();
    // Unlike `abandonPage`, this keeps the browser and any PDF shown.
    fail(TransportError{TransportErrorCode::timedOut});
}

void PageLoader::notify(std::function<void()> WebView::*closure)
{
    // The member is read when the turn runs, so a closure set right after `load()` returns is
    // still called.
    DispatchQueue::main().async(ifAlive(m_lifetime, [this, closure] { callIfSet(m_view.*closure); }));
}

Browser& PageLoader::browser()
{
    if (!m_browser) {
        m_browser = Browser::create(*this, m_reach);
        m_layout->addWidget(m_browser->widget());
        m_view.setFocusProxy(m_browser->widget());
    }
    return *m_browser;
}

void PageLoader::showPage(const Result<void>& trust)
{
    // Nothing is shown on an open question: even an unreachable host ends the page here, unlike in
    // `browserDidReach`.
    if (!trust) {
        abandonPage(trust.error());
        return;
    }
    // Deleting the PDF takes it out of the stacked layout, which leaves the browser as the widget
    // shown.
    m_pdf.reset();
    if (isFocusUnclaimed(m_view))
        m_view.setFocus();
    finish();
}

void PageLoader::openPdf(const Result<net::HttpResponse>& response)
{
    if (!response) {
        fail(response.error());
        return;
    }
    // Read and drawn in a process of its own, within the load's deadline, while what the view shows stays.
    m_openingPdf = std::make_unique<PdfView>(response->body.value_or(QByteArray()), &m_view);
    // Not yet in the layout, so it is hidden and sized by hand to the view.
    m_openingPdf->hide();
    m_openingPdf->setGeometry(m_view.rect());
    m_openingPdf->onReady = ifAlive(m_load, std::bind_front(&PageLoader::showPdf, this, response->url));
    m_openingPdf->onFailed = ifAlive(m_load, [this](const Error& error) {
        const TransportError timedOut{TransportErrorCode::timedOut};
        // A timeout keeps its code; every other reader error is reported as undecodable content.
        fail(error.is(timedOut) ? Error(timedOut) : Error(TransportError{TransportErrorCode::cannotDecodeContentData}));
    });
}

void PageLoader::showPdf(const QUrl& url)
{
    // Moved out before `finish()`, whose `end()` resets `m_openingPdf` and would destroy the
    // reader. `end()` also resets `m_load`, which silences the old `onFailed`, hence the new one
    // below.
    m_pdf = std::move(m_openingPdf);
    m_pdfUrl = url;
    m_layout->setCurrentIndex(m_layout->addWidget(m_pdf.get()));
    // Past its load, a sheet that is not drawn in time, or a reader that ends, ends the page as a crash does.
    m_pdf->onFailed = ifAlive(m_page, [this](const Error& error) { abandonPage(error); });
    finish();
}

} // namespace parvelo::web
