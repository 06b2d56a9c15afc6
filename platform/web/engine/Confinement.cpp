#include "platform/web/engine/Confinement.h"

#include "platform/core/Url.h"

#include <QStringList>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace parvelo::web {
namespace {

/// A web socket begins as an HTTP request to the same host.
QUrl httpUrl(QUrl url)
{
    if (url.scheme() == "wss")
        url.setScheme("https");
    else if (url.scheme() == "ws")
        url.setScheme("http");
    return url;
}

class RequestFilter final : public QWebEngineUrlRequestInterceptor {
public:
    RequestFilter(Reach reach, std::function<void(const QUrl&)> onSecureRequest, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , m_reach(reach)
        , m_onSecureRequest(std::move(onSecureRequest))
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = httpUrl(info.requestUrl());
        if (!staysInEngine(url, m_reach))
            info.block(true);
        else if (url.scheme() == "https")
            m_onSecureRequest(url);
    }

private:
    Reach m_reach;
    std::function<void(const QUrl&)> m_onSecureRequest;
};

/// The stock dialogs run a nested event loop, and the console may hold a page's secrets.
class SilentPage final : public QWebEnginePage {
public:
    explicit SilentPage(QWebEngineProfile& profile)
        : QWebEnginePage(&profile)
    {
    }

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

} // namespace

bool staysInEngine(const QUrl& url, Reach reach)
{
    const QString scheme = url.scheme();
    const bool isHeldByPage = scheme == "about" || scheme == "data" || scheme == "blob";
    return isHeldByPage || (reach == Reach::network && isSecureWebUrl(url));
}

std::unique_ptr<QWebEngineProfile> makeConfinedProfile(Reach reach, std::function<void(const QUrl&)> onSecureRequest)
{
    auto profile = std::make_unique<QWebEngineProfile>();
    profile->setUrlRequestInterceptor(new RequestFilter(reach, std::move(onSecureRequest), profile.get()));
    return profile;
}

std::unique_ptr<QWebEnginePage> makeConfinedPage(QWebEngineProfile& profile)
{
    auto page = std::make_unique<SilentPage>(profile);

    using enum QWebEngineSettings::WebAttribute;
    for (const auto feature : {AutoLoadIconsForPage, ErrorPageEnabled, JavascriptCanOpenWindows,
                               LocalContentCanAccessFileUrls, NavigateOnDropEnabled, PdfViewerEnabled})
        page->settings()->setAttribute(feature, false);

    // Under any other policy a redirect to a custom scheme is dropped without the owner being asked.
    page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    return page;
}

} // namespace parvelo::web
