/*
 * Hosts the sign-in page in a web view and watches its navigations for the redirect that ends the
 * sign-in. That redirect is cancelled, the cookies are collected, and its query decides which
 * presenter method is called. Callback and load failure share one flag, so the presenter hears of
 * a single outcome, whichever comes first. The presenter in turn loads the page and swaps it for
 * the spinner.
 */
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeViewController.h"

#include "ParveloSDK/Services/SSO/SSOCallbackParser.h"
#include "ParveloSDK/Theme/Controls/CaptionedSpinnerView.h"
#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Workflows/Web/PinnedWebView.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Url.h"

#include <QVBoxLayout>
#include <utility>

namespace parvelo {

namespace {

// Leaves the query out of the comparison, since that is where the answer differs: the same address
// with a code or with an error matches either way.
bool isCallback(const QUrl& url)
{
    const QUrl callback(ssoRedirectUri);
    return url.scheme() == callback.scheme() && url.host() == callback.host() && url.path() == callback.path();
}

} // namespace

AuthSMSCodeViewController::AuthSMSCodeViewController(std::shared_ptr<IAuthSMSCodePresenter> presenter,
                                                     std::shared_ptr<pinning::IHTTPPublicKeyPinningService> hpkpService)
    : m_presenter(std::move(presenter))
    , m_hpkpService(std::move(hpkpService))
{
}

void AuthSMSCodeViewController::load(const net::HttpRequest& request)
{
    m_webView->load(request);
}

void AuthSMSCodeViewController::setLoading(bool isLoading)
{
    m_webView->setHidden(isLoading);
    m_spinnerView->setVisible(isLoading);
    if (isLoading) {
        m_spinnerView->parveloSpinner()->startAnimating();
    } else {
        m_spinnerView->parveloSpinner()->stopAnimating();
        // Drops the caption, so that the next wait does not begin with the words of the last one.
        m_spinnerView->setCaption({});
    }
}

void AuthSMSCodeViewController::sayWhatItWaitsFor(const QString& words)
{
    // The spinner is created in viewDidLoad, and this may be called before the view has been
    // shown.
    loadViewIfNeeded();
    m_spinnerView->setCaption(words);
}

void AuthSMSCodeViewController::viewDidLoad()
{
    applyScreenChrome(*this, [this] { callIfSet(onCloseTap); });
    addWebView();
    addSpinner();
    // Comes last because the presenter answers by calling load, which needs the web view.
    m_presenter->loadAuthPage();
}

bool AuthSMSCodeViewController::handleEscape()
{
    callIfSet(onCloseTap);
    return true;
}

void AuthSMSCodeViewController::addWebView()
{
    m_webView = addPinnedWebView(*view(), m_hpkpService);
    // The web view's callbacks capture a plain this, so each is tied to a weak reference to the
    // screen.
    m_webView->decidePolicy = ifAlive(weak_from_this(), [this](const auto& action) { return decidePolicy(action); });
    m_webView->onFailed = ifAlive(weak_from_this(), [this](const Error&) { pageDidFail(); });
    m_webView->onFinished = ifAlive(weak_from_this(), [this] { pageDidLoad(); });
    m_webView->onStopped = ifAlive(weak_from_this(), [this] { navigationDidStop(); });
}

void AuthSMSCodeViewController::addSpinner()
{
    // Without a caption until the flow waits for something that it names.
    m_spinnerView = new CaptionedSpinnerView({});
    m_spinnerView->setObjectName("smsCodeSpinner");
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins({});
    layout->addWidget(m_spinnerView);
    m_spinnerView->hide();
}

web::NavigationPolicy AuthSMSCodeViewController::decidePolicy(const web::NavigationAction& action)
{
    if (!isCallback(action.url)) {
        return web::NavigationPolicy::allow;
    }
    // The exchange returns the old value, so only the first redirect reads the cookies; a repeated
    // one is still cancelled but reports nothing.
    if (!std::exchange(m_hasOutcome, true)) {
        // Binds a copy of the URL, because the cookies arrive later, when the action may be gone.
        const auto handleCookies = std::bind_front(&AuthSMSCodeViewController::handleCallback, this, action.url);
        m_webView->allCookies(ifAlive(weak_from_this(), handleCookies));
    }
    return web::NavigationPolicy::cancel;
}

void AuthSMSCodeViewController::handleCallback(const QUrl& callback, const std::vector<net::HttpCookie>& cookies)
{
    const QueryItems items = queryItems(callback);
    // A code takes precedence; the error is looked for only if no code could be parsed.
    if (const auto grant = SSOCallbackParser::parse(items)) {
        m_presenter->finishAuthorization(grant->code, cookies);
    } else if (const auto refusal = SSOCallbackParser::parseError(items)) {
        m_presenter->finishWithErrorCallback(*refusal);
    } else {
        m_presenter->finishWithUnreadableCallback();
    }
}

void AuthSMSCodeViewController::pageDidLoad()
{
    m_hasPage = true;
    // The page's code field can then be typed into without a click.
    if (ui::acceptsInteraction(*m_webView)) {
        m_webView->setFocus();
    }
}

/// A link on the page may lead nowhere; the sign-in link itself may not.
void AuthSMSCodeViewController::navigationDidStop()
{
    // A stop before the first page has finished loading means there is nothing to show, so it
    // counts as a failure. After that the customer still has the page and can go on.
    if (!m_hasPage) {
        pageDidFail();
    }
}

void AuthSMSCodeViewController::pageDidFail()
{
    // A failure reported after the callback was caught is ignored, as the sign-in is already being
    // completed.
    if (!std::exchange(m_hasOutcome, true)) {
        m_presenter->authPageLoadingFailed();
    }
}

} // namespace parvelo
