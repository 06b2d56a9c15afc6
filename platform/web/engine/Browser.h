#pragma once

#include "platform/core/Lifetime.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/cookies/HttpCookie.h"
#include "platform/web/Reach.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWebEngineCertificateError;
class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace parvelo::web {

class BrowserDelegate;
class CookieMirror;

/// One page of the engine, with an off-the-record profile of its own.
///
/// The engine goes with the application. A browser that is still held then, by a screen whose deletion came too late
/// for the event loop or by a static, lets go of its page and profile first, in that order, and tells its delegate
/// nothing of it; it then shows nothing and loads nothing, and its reads answer at once with nothing.
class Browser final : public QObject {
public:
    /// Lets go of a browser at any time, even from within its delegate's `decide`.
    struct Disposer {
        void operator()(Browser* browser) const;
    };

    using Pointer = std::unique_ptr<Browser, Disposer>;
    using ScriptCompletion = std::function<void(std::optional<QString>)>;
    using CookiesCompletion = std::function<void(std::vector<net::HttpCookie>)>;

    [[nodiscard]] static Pointer create(BrowserDelegate& delegate, Reach reach);

    [[nodiscard]] QWidget* widget() const;
    [[nodiscard]] QUrl url() const;

    void load(const net::HttpRequest& request);
    void loadHtml(const QString& html);
    void stop();

    /// These two complete from within the engine, at the latest when the browser goes.
    void evaluateJavaScript(const QString& script, ScriptCompletion completion);
    void allCookies(CookiesCompletion completion);

private:
    Browser(BrowserDelegate& delegate, Reach reach);
    ~Browser() override;

    /// The engine gives the view the widget that paints the page.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void nameForReaders();

    void handleNavigation(QWebEngineNavigationRequest& request);
    [[nodiscard]] bool isAllowed(const QWebEngineNavigationRequest& request);
    void handleLoading(const QWebEngineLoadingInfo& info);
    void handleDownload(const QWebEngineDownloadRequest* download);
    void handleCertificateError(QWebEngineCertificateError error);

    template <class Method, class... Arguments>
    void report(Method method, Arguments... arguments);

    /// Lets go of the engine's objects, the page before its profile.
    void release();
    /// Has every browser that is still held released as the application goes, before the engine and what paints it.
    static void arrangeRelease();
    static void releaseAll();

    BrowserDelegate* m_delegate;
    Reach m_reach;
    Lifetime m_reports;
    int m_openDecisions = 0;
    /// A download is announced only after its load has stopped, so the stop of a load of ours is no end yet.
    bool m_awaitsDownload = false;

    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<CookieMirror> m_cookies;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<QWebEngineView> m_view;
};

} // namespace parvelo::web
