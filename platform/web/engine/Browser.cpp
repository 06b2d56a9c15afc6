/*
 * Drives one engine page on behalf of a delegate and turns the engine's signals into that
 * delegate's calls. Navigation requests are the exception to the usual path: they are answered on
 * the spot through `decide`, while everything else goes through `report` and reaches the delegate
 * later, from the main queue. Two pieces of state tie the handlers together: the count of
 * decisions under way, which tells the disposer whether it may delete at once, and the flag that
 * holds back a stop until its download is announced. A process-wide list of live browsers lets the
 * application's end release those still held.
 */
#include "platform/web/engine/Browser.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/web/engine/BrowserDelegate.h"
#include "platform/web/engine/Confinement.h"
#include "platform/web/engine/CookieMirror.h"
#include "platform/web/engine/EngineError.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <utility>
#include <vector>

namespace parvelo::web {
namespace {

/// Never destroyed: the application may go after this library's statics.
std::vector<Browser*>& heldBrowsers()
{
    static auto* const browsers = new std::vector<Browser*>;
    return *browsers;
}

/// Whether the application's end is followed.
bool isEndFollowed = false;

/// The engine loads an HTML string as a "data:" address.
QUrl publicUrl(const QUrl& url)
{
    return url.scheme() == "data" ? QUrl("about:blank") : url;
}

// Tells a data address that the page or one of its frames asks for from the one that `loadHtml`
// causes. Our own arrives as a typed navigation of the main frame and gives false; a clicked data
// link gives true, and so does any data address in a subframe.
bool isDataLink(const QWebEngineNavigationRequest& request)
{
    const bool isOurs =
        request.isMainFrame() && request.navigationType() == QWebEngineNavigationRequest::TypedNavigation;
    return request.url().scheme() == "data" && !isOurs;
}

// Either sign is enough: a file sent as "application/octet-stream" but named "Report.PDF" counts
// too.
bool isPdf(const QWebEngineDownloadRequest& download)
{
    return download.mimeType() == "application/pdf"
           || download.suggestedFileName().endsWith(".pdf", Qt::CaseInsensitive);
}

// The host is taken in its encoded ASCII form, the same form in which `handleCertificateError`
// names it to the delegate. A certificate that does not parse is left out of the chain.
crypto::Trust presentedTrust(const QWebEngineCertificateError& error)
{
    crypto::CertificateChain chain;
    for (const QSslCertificate& presented : error.certificateChain()) {
        if (const auto certificate = crypto::Certificate::fromDer(presented.toDer()))
            chain.push_back(*certificate);
    }
    return crypto::Trust::forServer(std::move(chain), error.url().host(QUrl::FullyEncoded));
}

} // namespace

// The delegate's address is bound when the report is queued, so clearing `m_delegate` stops only
// later reports. Those already queued are dropped by resetting `m_reports`, which is why the two
// are cleared together wherever a browser is let go.
template <class Method, class... Arguments>
void Browser::report(Method method, Arguments... arguments)
{
    if (m_delegate)
        DispatchQueue::main().async(ifAlive(m_reports, std::bind_front(method, m_delegate, std::move(arguments)...)));
}

void Browser::Disposer::operator()(Browser* browser) const
{
    browser->m_delegate = nullptr;
    browser->m_reports.reset();
    // An open decision means that the engine is still inside a call to this page, and `isAllowed`
    // will read members once `decide` returns. Deletion then waits for the event loop.
    if (browser->m_openDecisions == 0) {
        delete browser;
        return;
    }
    // Until then a parent widget could go first and delete the view as its child, though `m_view`
    // still owns it.
    if (browser->m_view)
        browser->m_view->setParent(nullptr);
    browser->deleteLater();
}

Browser::Pointer Browser::create(BrowserDelegate& delegate, Reach reach)
{
    return Pointer(new Browser(delegate, reach));
}

Browser::Browser(BrowserDelegate& delegate, Reach reach)
    : m_delegate(&delegate)
    , m_reach(reach)
    , m_profile(makeConfinedProfile(reach, [this](const QUrl& url) { report(&BrowserDelegate::browserDidReach, url); }))
    , m_cookies(std::make_unique<CookieMirror>(*m_profile->cookieStore()))
    , m_page(makeConfinedPage(*m_profile))
    , m_view(std::make_unique<QWebEngineView>(m_page.get()))
{
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->installEventFilter(this);

    connect(m_profile.get(), &QWebEngineProfile::downloadRequested, this, &Browser::handleDownload);
    connect(m_page.get(), &QWebEnginePage::navigationRequested, this, &Browser::handleNavigation);
    connect(m_page.get(), &QWebEnginePage::loadingChanged, this, &Browser::handleLoading);
    connect(m_page.get(), &QWebEnginePage::certificateError, this, &Browser::handleCertificateError);
    connect(m_page.get(), &QWebEnginePage::renderProcessTerminated, this,
            [this] { report(&BrowserDelegate::browserDidCrash); });
    connect(m_page.get(), &QWebEnginePage::titleChanged, this, &Browser::nameForReaders);

    heldBrowsers().push_back(this);
    arrangeRelease();
    // The second arrangement, as the application quits, puts the release ahead of routines added
    // since the last one. One connection serves all browsers.
    if (!std::exchange(isEndFollowed, true))
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &Browser::arrangeRelease);
}

bool Browser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view.get() && event->type() == QEvent::ChildAdded) {
        arrangeRelease();
        nameForReaders();
    }
    return false;
}

/// The engine's widgets, where the focus lands before the page hands it to its own element, bear the page's title,
/// which a reader says, rather than nothing.
void Browser::nameForReaders()
{
    const QString title = m_page->title();
    m_view->setAccessibleName(title);
    for (QWidget* part : m_view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setAccessibleName(title);
}

Browser::~Browser()
{
    release();
}

void Browser::release()
{
    // A missing profile marks a browser as already released, so the destructor may follow
    // `releaseAll` without harm.
    if (!m_profile)
        return;
    std::erase(heldBrowsers(), this);
    m_delegate = nullptr;
    m_reports.reset();
    // Each object goes before what it was built on: the view before its page, the page and the
    // cookie mirror before the profile.
    m_view.reset();
    m_page.reset();
    m_cookies.reset();
    m_profile.reset();
}

// The application's routines at its end run latest first. The engine adds its own as it starts, and the scene graph
// that paints its pages its own as the first page is painted; the browsers must go before both.
void Browser::arrangeRelease()
{
    // Removing it first keeps a single entry and makes it the latest again, and so the first to
    // run.
    qRemovePostRoutine(&Browser::releaseAll);
    qAddPostRoutine(&Browser::releaseAll);
}

void Browser::releaseAll()
{
    // The connection ends with its application object, so a browser made under a later one must
    // connect anew.
    isEndFollowed = false;
    // `release` takes the browser out of the list, so the list is read afresh each time and not
    // iterated.
    while (!heldBrowsers().empty())
        heldBrowsers().back()->release();
}

QWidget* Browser::widget() const
{
    return m_view.get();
}

QUrl Browser::url() const
{
    return m_page ? publicUrl(m_page->url()) : QUrl();
}

void Browser::load(const net::HttpRequest& request)
{
    if (!m_page)
        return;
    using enum QWebEngineHttpRequest::Method;
    // Any method other than exactly "POST" is sent as a GET.
    QWebEngineHttpRequest engineRequest(request.url, request.method == "POST" ? Post : Get);
    for (const auto& [name, value] : request.headers.fields())
        engineRequest.setHeader(name.toUtf8(), value.toUtf8());
    engineRequest.setPostData(request.body.value_or(QByteArray()));
    m_page->load(engineRequest);
}

void Browser::loadHtml(const QString& html)
{
    if (m_page)
        m_page->setHtml(html);
}

void Browser::stop()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Stop);
}

void Browser::evaluateJavaScript(const QString& script, ScriptCompletion completion)
{
    if (!m_page) {
        completion(std::nullopt);
        return;
    }
    m_page->runJavaScript(script, [completion = std::move(completion)](const QVariant& value) {
        // A script that yields "42" as a string answers with that text; one that yields the number
        // 42 answers with none.
        const bool isText = value.typeId() == QMetaType::QString;
        completion(isText ? std::optional(value.toString()) : std::nullopt);
    });
}

void Browser::allCookies(CookiesCompletion completion)
{
    if (!m_cookies) {
        completion({});
        return;
    }
    m_cookies->read(std::move(completion));
}

void Browser::handleNavigation(QWebEngineNavigationRequest& request)
{
    const bool allowed = isAllowed(request);
    if (allowed)
        request.accept();
    else
        request.reject();

    if (request.isMainFrame()) {
        const bool startsOurs = request.navigationType() == QWebEngineNavigationRequest::TypedNavigation;
        const bool isRedirect = request.navigationType() == QWebEngineNavigationRequest::RedirectNavigation;
        // A load of ours keeps the flag through its redirects. If it ends in a ZIP file, the stop
        // is held back and `handleDownload` reports it, once. After a clicked link or a refused
        // navigation the flag is false, and the stop is reported as it comes.
        m_awaitsDownload = allowed && (startsOurs || (isRedirect && m_awaitsDownload));
    }
}

bool Browser::isAllowed(const QWebEngineNavigationRequest& request)
{
    if (!m_delegate || (m_reach == Reach::offline && isDataLink(request)))
        return false;
    ++m_openDecisions;
    // The delegate is asked even about addresses that go nowhere, such as custom schemes, so that
    // it hears of them.
    const NavigationPolicy policy = m_delegate->decide({publicUrl(request.url()), request.isMainFrame()});
    --m_openDecisions;
    // `decide` may have let go of this browser, which clears `m_delegate`; its answer then no
    // longer counts.
    return m_delegate && policy == NavigationPolicy::allow && staysInEngine(request.url(), m_reach);
}

void Browser::handleLoading(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: report(&BrowserDelegate::browserDidStart); break;
    case QWebEngineLoadingInfo::LoadSucceededStatus: report(&BrowserDelegate::browserDidFinish); break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        if (!m_awaitsDownload)
            report(&BrowserDelegate::browserDidStop);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // An error status such as 404 still means that the server answered, so the load counts as
        // finished.
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            report(&BrowserDelegate::browserDidFinish);
        else
            report(&BrowserDelegate::browserDidFail, transportError(info.errorCode()));
        break;
    }
}

/// The engine cancels a download that is not accepted here.
void Browser::handleDownload(const QWebEngineDownloadRequest* download)
{
    if (isPdf(*download))
        report(&BrowserDelegate::browserDidFindPdf, download->url());
    else if (std::exchange(m_awaitsDownload, false))
        report(&BrowserDelegate::browserDidStop);
}

void Browser::handleCertificateError(QWebEngineCertificateError error)
{
    if (!error.isOverridable())
        return;
    // The delegate answers only after this handler has returned, so the decision must be kept
    // open; the closure holds its own copy of the error to accept it later.
    error.defer();
    const std::function<void()> accept = [error]() mutable { error.acceptCertificate(); };
    report(&BrowserDelegate::browserDidReject, error.url().host(QUrl::FullyEncoded), presentedTrust(error), accept);
}

} // namespace parvelo::web
