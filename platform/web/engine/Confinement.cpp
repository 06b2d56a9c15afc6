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

/// A document that a data address holds runs its own scripts before its embedder can reach it, and the engine runs the
/// confinement below only in an HTML one: an SVG, XHTML or other XML document from such an address would keep every
/// way out in its frame. So a frame loads no document but HTML from a data address; what an element such as an image
/// takes from one is left as it is.
bool isUnconfinedDocument(const QWebEngineUrlRequestInfo& info)
{
    using enum QWebEngineUrlRequestInfo::ResourceType;
    const QUrl& url = info.requestUrl();
    if (url.scheme() != "data"
        || (info.resourceType() != ResourceTypeMainFrame && info.resourceType() != ResourceTypeSubFrame))
        return false;
    const QString mediaType = url.path().section(u',', 0, 0).section(u';', 0, 0).trimmed().toLower();
    return mediaType != "text/html";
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
        if (!staysInEngine(url, m_reach) || isUnconfinedDocument(info))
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
/// its insertion until its first load, which the page can reach at once; nor in a frame that goes to "about:blank"
/// later, whose document has a new realm behind the same window. So each confined window confines every window that
/// it hands out: its frames' (`contentWindow`, `contentDocument`, `getSVGDocument`), those found by name (`open`, and
/// `document.open` with three arguments), `parent`, `opener` and a message's `source`. And it confines its frames
/// before the page can run a `javascript:` address in them, wherever they stand: in the document or in a shadow root
/// that it made (`attachShadow`), each watched alike. A frame inserted without an address is confined by the `load`
/// listener, as the engine fires its load before the insertion returns; one inserted with an address by the mutation
/// event, which is dispatched before the call returns too, but only in the document's own tree; frames that the parser
/// inserts, and shadow roots that it opens, by a mutation observer, whose records come at the checkpoint before the
/// next script; and a frame that loads another document again by the `load` listener, before its own listeners hear
/// of it. A shadow root that the page's markup declares closed is out of reach: its frames are confined when the page
/// reaches them by name, and each document that such a frame loads afterwards by the `load` listener on its element,
/// which its window adds as it is confined; and a `javascript:` address there, also in markup that the page writes
/// with `document.write`, does not run at all, as the empty document that the frame holds requires Trusted Types and
/// has no default policy; but for a page whose own policies allow no default policy.
///
/// The page may change what the script calls later, so it holds on to each of its own realm's natives, and loops over
/// arrays by index: a changed array iterator would skip what it deletes.
constexpr char withoutHiddenWaysOut[] = R"js((() => {
    'use strict';
    const apply = Reflect.apply;
    const has = WeakSet.prototype.has, add = WeakSet.prototype.add;
    const confined = new WeakSet(), watched = new WeakSet();
    const isFirst = (set, value) => !apply(has, set, [value]) && (apply(add, set, [value]), true);
    const quietly = (action, value) => { try { action(value); } catch (error) {} };
    const confine = realm => {
        // A frame's window is the same object from one of its documents to the next, which may each have a realm of
        // their own: so each document is confined.
        const document = realm && realm.document;
        if (!document || !isFirst(confined, document))
            return;
        const waysOut = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'WebTransport', 'Worker', 'SharedWorker'];
        for (let index = 0; index < waysOut.length; ++index)
            delete realm[waysOut[index]];
        delete realm.Navigator.prototype.serviceWorker;

        const describe = realm.Object.getOwnPropertyDescriptor, define = realm.Object.defineProperty;
        // What the page hands to a script sink passes as it is, but only in a confined window (see below), or as the
        // page's own default policy has it, which takes another name, as the engine keeps the first default. A page
        // whose own policies name those it may make, `default` among them, allows no other name: it is handed the
        // default made here, which follows its rules as well.
        const factory = realm.TrustedTypePolicyFactory && realm.TrustedTypePolicyFactory.prototype;
        if (factory) {
            const createPolicy = factory.createPolicy;
            let pageRules = null, madeHere = null;
            const asThePageHasIt = kind => function(value, ...more) {
                const rule = pageRules && pageRules[kind];
                return rule ? apply(rule, pageRules, [value, ...more]) : value;
            };
            const throughThePage = {createHTML: asThePageHasIt('createHTML'),
                createScript: asThePageHasIt('createScript'), createScriptURL: asThePageHasIt('createScriptURL')};
            quietly(types => { madeHere = apply(createPolicy, types, ['default', throughThePage]); },
                realm.trustedTypes);
            define(factory, 'createPolicy', {...describe(factory, 'createPolicy'), value: {createPolicy(name, rules) {
                if (name !== 'default' || pageRules || !madeHere)
                    return apply(createPolicy, this, [name, rules]);
                let policy = madeHere;
                try { policy = apply(createPolicy, this, ['default of the page', rules]); } catch (error) {}
                pageRules = rules;
                return policy;
            }}.createPolicy});
        }
        const getterOf = (object, name) => {
            const descriptor = describe(object, name);
            return descriptor && descriptor.get;
        };
        const frameCount = getterOf(realm, 'length');
        const targetOf = getterOf(realm.Event.prototype, 'target');
        const shadowRootOf = getterOf(realm.Element.prototype, 'shadowRoot');
        const nodeCount = getterOf(realm.NodeList.prototype, 'length'), nodeAt = realm.NodeList.prototype.item;
        const listen = realm.EventTarget.prototype.addEventListener;
        const Observer = realm.MutationObserver, observe = Observer.prototype.observe;
        const selectors =
            [realm.Document.prototype.querySelectorAll, realm.DocumentFragment.prototype.querySelectorAll];
        const frameTypes = [realm.HTMLIFrameElement, realm.HTMLFrameElement, realm.HTMLObjectElement];
        const windowGetters = [];
        for (let index = 0; index < frameTypes.length; ++index)
            windowGetters[index] = getterOf(frameTypes[index].prototype, 'contentWindow');

        const windowOf = element => {
            for (let index = 0; index < windowGetters.length; ++index) {
                try { return apply(windowGetters[index], element, []); } catch (error) {}
            }
            return null;
        };
        const eachIn = (root, selector, action) => {
            for (let index = 0; index < selectors.length; ++index) {
                let nodes;
                try { nodes = apply(selectors[index], root, [selector]); } catch (error) { continue; }
                for (let node = 0, count = apply(nodeCount, nodes, []); node < count; ++node)
                    quietly(action, apply(nodeAt, nodes, [node]));
                return;
            }
        };
        const confineFrames = () => {
            for (let index = 0, count = apply(frameCount, realm, []); index < count; ++index)
                quietly(confine, realm[index]);
        };
        const confineFramesIn = root => {
            confineFrames();
            eachIn(root, 'iframe, frame, object', element => confine(windowOf(element)));
        };
        const confineLoaded = event => {
            quietly(confine, windowOf(apply(targetOf, event, [])));
            confineFrames();
        };
        const watch = root => {
            apply(listen, root, ['load', confineLoaded, true]);
            apply(observe, new Observer(() => confineTree(root)), [root, {childList: true, subtree: true}]);
        };
        // Shadow roots that the parser opens from the page's own markup are found in the tree that holds them.
        const confineTree = root => {
            confineFramesIn(root);
            eachIn(root, '*', element => {
                const shadowRoot = apply(shadowRootOf, element, []);
                if (shadowRoot)
                    watchShadowRoot(shadowRoot);
            });
        };
        const watchShadowRoot = root => {
            if (isFirst(watched, root))
                watch(root);
            confineTree(root);
        };
        const watchDocument = () => {
            apply(listen, realm, ['DOMNodeInserted', confineFrames, true]);
            watch(realm.document);
        };

        const guardGetter = (object, name, reach) => {
            const descriptor = object && describe(object, name);
            if (!descriptor || !descriptor.get)
                return;
            const get = descriptor.get;
            define(object, name, {...descriptor, get() {
                const value = apply(get, this, []);
                quietly(confine, reach(value));
                return value;
            }});
        };
        const guardMethod = (object, name, after) => {
            const descriptor = object && describe(object, name);
            if (!descriptor || typeof descriptor.value != 'function')
                return;
            const method = descriptor.value;
            define(object, name, {...descriptor, value: {[name](...values) {
                const result = apply(method, this, values);
                after(result, values);
                return result;
            }}[name]});
        };
        const itself = value => value;
        const windowOfDocument = document => document && document.defaultView;
        for (let index = 0; index < frameTypes.length; ++index) {
            guardGetter(frameTypes[index] && frameTypes[index].prototype, 'contentWindow', itself);
            guardGetter(frameTypes[index] && frameTypes[index].prototype, 'contentDocument', windowOfDocument);
        }
        const svgTypes = [realm.HTMLIFrameElement, realm.HTMLObjectElement, realm.HTMLEmbedElement];
        for (let index = 0; index < svgTypes.length; ++index) {
            guardMethod(svgTypes[index] && svgTypes[index].prototype, 'getSVGDocument', document => {
                quietly(confine, windowOfDocument(document));
                confineFrames();
            });
        }
        guardGetter(realm, 'parent', itself);
        guardGetter(realm, 'opener', itself);
        guardGetter(realm.MessageEvent.prototype, 'source', itself);
        guardMethod(realm, 'open', window => quietly(confine, window));
        guardMethod(realm.Document.prototype, 'open', (opened, values) => {
            if (values.length >= 3)
                quietly(confine, opened);
            else
                watchDocument();
        });
        guardMethod(realm.Document.prototype, 'write', confineFrames);
        guardMethod(realm.Document.prototype, 'writeln', confineFrames);
        guardMethod(realm.Element.prototype, 'attachShadow', root => root && watchShadowRoot(root));
        // Shadow roots declared in parsed markup would come closed, and unwatched, into the document.
        const parser = realm.DOMParser.prototype, parse = parser.parseFromString;
        define(parser, 'parseFromString', {...describe(parser, 'parseFromString'),
            value: {parseFromString(text, type) { return apply(parse, this, [text, type]); }}.parseFromString});
        watchDocument();
        // The frame's element hears each document that the frame loads next, wherever the element stands, a shadow
        // root that the page's markup declares closed included.
        const frameElement = getterOf(realm, 'frameElement');
        const element = frameElement && apply(frameElement, realm, []);
        if (element && isFirst(watched, element))
            apply(listen, element, ['load', confineLoaded, true]);
    };
    // With Trusted Types required, a window runs a `javascript:` address only through its default policy, which only
    // the windows confined here have: so a frame that the page cannot reach, which holds the empty document that
    // inherits this one's policies, runs none. The engine runs this script before the parser has made the document's
    // root, and a policy that a `meta` element gives is kept after the element has gone, so the element comes and
    // goes in a root of its own, and the parser finds the document as empty as before.
    const requireTrustedTypes = () => {
        const root = document.createElement('html'), head = document.createElement('head');
        const policy = document.createElement('meta');
        policy.httpEquiv = 'Content-Security-Policy';
        policy.content = "require-trusted-types-for 'script'";
        head.appendChild(policy);
        root.appendChild(head);
        document.appendChild(root);
        root.remove();
    };
    confine(window);
    // A page whose own policies allow no default policy keeps to them: Trusted Types required without one would break
    // each of its sinks.
    if (window.trustedTypes && window.trustedTypes.defaultPolicy)
        quietly(requireTrustedTypes);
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
