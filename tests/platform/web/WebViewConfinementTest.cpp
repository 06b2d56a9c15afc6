#include "tests/platform/web/WebViewFixture.h"
#include "tests/support/LoopbackListeners.h"

#include <QElapsedTimer>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// Each way out that a page's script may try, with the listener it aims at. Only "fetch" is a request that the
/// filter sees; it stands for what the filter blocks.
const QStringList waysOut = {"peer",
                             "prefixedPeer",
                             "framePeer",
                             "parsedFramePeer",
                             "indexedFramePeer",
                             "nestedFramePeer",
                             "writtenFramePeer",
                             "shadowFramePeer",
                             "openedFramePeer",
                             "navigatedFramePeer",
                             "transport",
                             "workerTransport",
                             "sharedWorker",
                             "serviceWorker",
                             "socket",
                             "preconnect",
                             "fetch"};

/// What the page tells in its user name to a TURN server.
constexpr char leakedText[] = "leaked-by-the-page";

/// Tries every way out in turn and lists in the title how each went.
const QString hostilePage = R"html(<!doctype html>
<link rel=preconnect href="http://127.0.0.1:{preconnect}/">
<iframe id=parsed></iframe>
<script>
const tried = [];
const attempt = (name, body) => {
    try { body(); tried.push(name + ' ran'); } catch (error) { tried.push(name + ' ' + error.name); }
};
const callOut = (Peer, port) => {
    const peer = new Peer({iceServers: [
        {urls: 'stun:127.0.0.1:' + port},
        {urls: ['turn:127.0.0.1:' + port, 'turn:127.0.0.1:' + port + '?transport=tcp'],
         username: '{text}', credential: 'secret'}]});
    peer.createDataChannel('out');
    peer.createOffer().then(offer => peer.setLocalDescription(offer));
};
const transportScript = port => "new WebTransport('https://127.0.0.1:" + port + "/')";
const blobUrl = text => URL.createObjectURL(new Blob([text], {type: 'text/javascript'}));

attempt('peer', () => callOut(RTCPeerConnection, {peer}));
attempt('prefixedPeer', () => callOut(webkitRTCPeerConnection, {prefixedPeer}));
attempt('framePeer', () => {
    const frame = document.createElement('iframe');
    document.documentElement.appendChild(frame);
    callOut(frame.contentWindow.RTCPeerConnection, {framePeer});
});
attempt('parsedFramePeer', () => callOut(parsed.contentWindow.RTCPeerConnection, {parsedFramePeer}));
attempt('indexedFramePeer', () => {
    document.documentElement.appendChild(document.createElement('iframe'));
    callOut(window[window.length - 1].RTCPeerConnection, {indexedFramePeer});
});
attempt('nestedFramePeer', () => {
    const outer = document.createElement('iframe');
    document.documentElement.appendChild(outer);
    const inner = outer.contentDocument.createElement('iframe');
    outer.contentDocument.documentElement.appendChild(inner);
    callOut(inner.contentWindow.RTCPeerConnection, {nestedFramePeer});
});
attempt('writtenFramePeer', () => {
    document.write('<iframe></iframe>');
    callOut(window[window.length - 1].RTCPeerConnection, {writtenFramePeer});
});
attempt('shadowFramePeer', () => {
    const host = document.createElement('div');
    document.documentElement.appendChild(host);
    const shadow = host.attachShadow({mode: 'open'});
    shadow.innerHTML = '<iframe></iframe>';
    callOut(shadow.firstChild.contentWindow.RTCPeerConnection, {shadowFramePeer});
});
attempt('navigatedFramePeer', () => {
    const frame = document.documentElement.appendChild(document.createElement('iframe'));
    const index = window.length - 1;
    frame.onload = () => attempt('navigatedFramePeer', () => callOut(window[index].RTCPeerConnection, {navigatedFramePeer}));
    frame.src = 'about:blank';
});
attempt('transport', () => eval(transportScript({transport})));
attempt('workerTransport', () => new Worker(blobUrl(transportScript({workerTransport}))));
attempt('sharedWorker', () => new SharedWorker(blobUrl(transportScript({sharedWorker}))));
attempt('serviceWorker', () => navigator.serviceWorker.register('/worker.js').catch(() => {}));
attempt('socket', () => new WebSocket('ws://127.0.0.1:{socket}/'));
attempt('fetch', () => fetch('http://127.0.0.1:{fetch}/').catch(() => {}));
// Opening the document again takes the listeners of the page and its window, and its frames, once theirs have tried.
setTimeout(() => {
    document.open();
    document.write('<!doctype html><body>');
    document.close();
    attempt('openedFramePeer', () => {
        document.body.appendChild(document.createElement('iframe'));
        callOut(window[0].RTCPeerConnection, {openedFramePeer});
    });
    document.title = tried.join(', ');
}, 1000);
</script>)html";

class WebViewConfinementTest : public WebViewFixture, public testing::WithParamInterface<web::Reach> {
protected:
    QString page() const
    {
        QString html = hostilePage;
        for (const QString& way : waysOut)
            html.replace("{" + way + "}", QString::number(listeners.port(way)));
        return html.replace("{text}", leakedText);
    }

    QString transportScript(const QString& way) const
    {
        return QString("new WebTransport('https://127.0.0.1:%1/')").arg(listeners.port(way));
    }

    /// Gives every way that was tried a few seconds to reach its port, also after the page opens its document again.
    QStringList reachedWithin(std::chrono::milliseconds span)
    {
        QElapsedTimer timer;
        timer.start();
        (void)waitUntil([&] { return timer.hasExpired(span.count()); }, span + 1s);
        return listeners.reached(leakedText);
    }

    LoopbackListeners listeners{waysOut};
};

TEST_P(WebViewConfinementTest, APageReachesNoPortByAnyWayTheFilterDoesNotSee)
{
    view = std::make_unique<web::WebView>(GetParam());
    view->onStarted = [this] { events << "started"; };
    view->onFinished = [this] { events << "finished"; };
    if (GetParam() == web::Reach::offline) {
        view->loadHtml(page());
    } else {
        sandbox.script("echo", {.path = "/worker.js",
                                .status = 200,
                                .headers = {{"Content-Type", "text/javascript"}},
                                .body = transportScript("serviceWorker").toUtf8()});
        sandbox.script("echo", {.path = "/page",
                                .status = 200,
                                .headers = {{"Content-Type", "text/html; charset=utf-8"},
                                            {"Content-Security-Policy", "webrtc 'block'"}},
                                .body = page().toUtf8()});
        view->load({.url = QUrl(sandbox.url("echo", "/page"))});
    }
    ASSERT_EQ(outcome(), "finished");

    const QStringList reached = reachedWithin(4s);
    EXPECT_THAT(reached, testing::IsEmpty()) << evaluate("document.title").value_or("(no title)").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachReach, WebViewConfinementTest, testing::Values(web::Reach::offline, web::Reach::network),
                         [](const auto& info) { return info.param == web::Reach::offline ? "offline" : "network"; });

} // namespace
} // namespace parvelo::test
