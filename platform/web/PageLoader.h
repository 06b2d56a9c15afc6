#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/Timer.h"
#include "platform/core/time/Seconds.h"
#include "platform/net/HttpRequest.h"
#include "platform/web/HostTrust.h"
#include "platform/web/Reach.h"
#include "platform/web/engine/Browser.h"
#include "platform/web/engine/BrowserDelegate.h"

#include <QUrl>
#include <functional>
#include <memory>

class QStackedLayout;

namespace parvelo::web {

class PdfView;
class WebView;

/// Takes a web view's loads from their start to their one end: past the host's challenge, through the engine or the
/// PDF view, within the time-out.
class PageLoader final : private BrowserDelegate {
public:
    PageLoader(WebView& view, Reach reach);
    ~PageLoader() override;

    void load(const net::HttpRequest& request);
    void loadHtml(const QString& html);

    [[nodiscard]] QUrl url() const;
    void evaluateJavaScript(const QString& script, Browser::ScriptCompletion completion);
    void allCookies(Browser::CookiesCompletion completion);

private:
    enum class Stage {
        idle,
        /// The load waits for something of ours, and what the engine reports is about an earlier one.
        held,
        inEngine,
    };

    static constexpr std::chrono::seconds defaultTimeout{60};

    NavigationPolicy decide(const NavigationAction& action) override;
    void browserDidReach(const QUrl& url) override;
    void browserDidReject(const QString& host, const crypto::Trust& trust, std::function<void()> accept) override;
    void browserDidStart() override;
    void browserDidFinish() override;
    void browserDidStop() override;
    void browserDidFail(const Error& error) override;
    void browserDidFindPdf(const QUrl& url) override;
    void browserDidCrash() override;

    void challenge(const net::AuthChallenge& challenge, net::ChallengeCompletion completion) const;
    void begin(Stage stage);
    void end();
    void finish();
    void fail(const Error& error);
    void abandonPage(const Error& error);
    void timeOut();
    void notify(std::function<void()> WebView::*closure);

    Browser& browser();
    void showPage(const Result<void>& trust);
    void openPdf(const Result<net::HttpResponse>& response);
    void showPdf(const QUrl& url);

    WebView& m_view;
    Reach m_reach;
    QStackedLayout* m_layout;
    HostTrust m_trust;
    Browser::Pointer m_browser;
    std::unique_ptr<PdfView> m_pdf;
    /// A document that is read and drawn before it takes the place of what the view shows.
    std::unique_ptr<PdfView> m_openingPdf;
    QUrl m_pdfUrl;
    Stage m_stage = Stage::idle;
    Seconds m_timeout = defaultTimeout;
    Timer m_deadline;
    /// Reset when a load begins or ends.
    Lifetime m_load;
    /// Reset when the page is abandoned.
    Lifetime m_page;
    Lifetime m_lifetime;
};

} // namespace parvelo::web
