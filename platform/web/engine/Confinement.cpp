#include "platform/web/engine/Confinement.h"

#include "platform/core/Url.h"
#include "platform/web/engine/QuietEngineStart.h"

#include <QStringList>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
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

/// Takes from every document, before its own scripts run, what reaches the network without a request that the filter
/// sees: a peer connection's ICE servers, and WebTransport, which workers also offer, over UDP. The engine has no
/// setting for either but process-wide switches, which would reach the application's own pages.
///
/// The engine runs the script in each document that it loads, but not in the empty document that a frame holds from
/// its insertion until its first load, which the page can reach at once. So each confined window confines the windows
/// of its frames: where the page reaches them (`contentWindow`, `contentDocument`), as soon as a frame is inserted by a
/// call (a mutation event, which is dispatched before the call returns) or written, and, for frames that the parser
/// inserts, before the next script runs (a mutation observer, whose records come at the checkpoint before it). Nor does
/// the engine run it in a frame that goes to "about:blank" later, whose document has a new window behind the same
/// object: so each document is confined, and the frames again as each loads, before its own listeners hear of it.
constexpr char withoutHiddenWaysOut[] = R"js((() => {
    'use strict';
    const apply = Reflect.apply;
    const confined = new WeakSet();
    const has = WeakSet.prototype.has, add = WeakSet.prototype.add;
    const confine = realm => {
        // A frame's window is the same object from one of its documents to the next, which may each have a realm of
        // their own: so each document is confined.
        const document = realm && realm.document;
        if (!document || apply(has, confined, [document]))
            return;
        apply(add, confined, [document]);
        for (const name of ['RTCPeerConnection', 'webkitRTCPeerConnection', 'WebTransport', 'Worker', 'SharedWorker'])
            delete realm[name];
        delete realm.Navigator.prototype.serviceWorker;

        const frameCount = realm.Object.getOwnPropertyDescriptor(realm, 'length').get;
        const confineFrames = () => {
            for (let index = 0, count = apply(frameCount, realm, []); index < count; ++index) {
                try { confine(realm[index]); } catch (error) {}
            }
        };
        const guardGetter = (type, name, reach) => {
            const prototype = type && type.prototype;
            const descriptor = prototype && realm.Object.getOwnPropertyDescriptor(prototype, name);
            if (!descriptor)
                return;
            const get = descriptor.get;
            realm.Object.defineProperty(prototype, name, {...descriptor, get() {
                const value = apply(get, this, []);
                try { confine(reach(value)); } catch (error) {}
                return value;
            }});
        };
        const guardMethod = (prototype, name, after) => {
            const method = prototype[name];
            realm.Object.defineProperty(prototype, name, {value: {[name](...values) {
                const result = apply(method, this, values);
                after(this);
                return result;
            }}[name], writable: true, configurable: true});
        };
        for (const type of [realm.HTMLIFrameElement, realm.HTMLFrameElement, realm.HTMLObjectElement]) {
            guardGetter(type, 'contentWindow', window => window);
            guardGetter(type, 'contentDocument', document => document && document.defaultView);
        }
        for (const type of [realm.HTMLIFrameElement, realm.HTMLObjectElement, realm.HTMLEmbedElement]) {
            if (type && type.prototype.getSVGDocument)
                guardMethod(type.prototype, 'getSVGDocument', () => confineFrames());
        }
        const watch = () => {
            realm.addEventListener('DOMNodeInserted', confineFrames, true);
            realm.document.addEventListener('load', confineFrames, true);
            new realm.MutationObserver(confineFrames).observe(realm.document, {childList: true, subtree: true});
        };
        watch();
        for (const name of ['write', 'writeln'])
            guardMethod(realm.Document.prototype, name, confineFrames);
        guardMethod(realm.Document.prototype, 'open', watch);
    };
    confine(window);
})();)js";

QWebEngineScript hiddenWaysOutRemoval()
{
    QWebEngineScript script;
    script.setName("confinement");
    script.setSourceCode(withoutHiddenWaysOut);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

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
    auto profile = [] {
        const QuietEngineStart quiet;
        return std::make_unique<QWebEngineProfile>();
    }();
    profile->setUrlRequestInterceptor(new RequestFilter(reach, std::move(onSecureRequest), profile.get()));
    profile->scripts()->insert(hiddenWaysOutRemoval());
    return profile;
}

std::unique_ptr<QWebEnginePage> makeConfinedPage(QWebEngineProfile& profile)
{
    auto page = std::make_unique<SilentPage>(profile);

    using enum QWebEngineSettings::WebAttribute;
    for (const auto feature : {AutoLoadIconsForPage, DnsPrefetchEnabled, ErrorPageEnabled, JavascriptCanOpenWindows,
                               LocalContentCanAccessFileUrls, NavigateOnDropEnabled, PdfViewerEnabled})
        page->settings()->setAttribute(feature, false);

    // Under any other policy a redirect to a custom scheme is dropped without the owner being asked.
    page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    return page;
}

} // namespace parvelo::web
