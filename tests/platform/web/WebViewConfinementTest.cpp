/*
 * Loads a page that tries many ways out of the web view, once for each reach, and compares the
 * ways that got through to listening ports with those the reach leaves open. Offline, the page is
 * handed over as HTML; with the network, the sandbox serves it together with its worker scripts.
 */
#include "tests/platform/web/WebViewFixture.h"
#include "tests/support/HostilePage.h"
#include "tests/support/LoopbackListeners.h"

#include <QElapsedTimer>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

class WebViewConfinementTest : public WebViewFixture, public testing::WithParamInterface<web::Reach> {
protected:
    /// Gives every way that was tried a few seconds to reach its port, also after the page opens its document again.
    QStringList reachedWithin(std::chrono::milliseconds span)
    {
        // The wait ends by the timer, not by its own limit, which is a second longer; its result
        // therefore says nothing.
        QElapsedTimer timer;
        timer.start();
        (void)waitUntil([&] { return timer.hasExpired(span.count()); }, span + 1s);
        return listeners.reached();
    }

    LoopbackListeners listeners{waysOut(), leakedText};
};

TEST_P(WebViewConfinementTest, APageReachesNoPortByAnyWayButATlsConnection)
{
    // Replaces the fixture's view and with it the handlers set there, so the two that outcome()
    // needs for a finished load are set again.
    view = std::make_unique<web::WebView>(GetParam());
    view->onStarted = [this] { events << "started"; };
    view->onFinished = [this] { events << "finished"; };
    if (GetParam() == web::Reach::offline) {
        view->loadHtml(hostilePage(listeners));
    } else {
        // Scripted before the load, since the page may ask for its workers as soon as it runs.
        for (const QString way : {"serviceWorker", "shadowServiceWorker"}) {
            sandbox.script("echo", {.path = "/" + way + ".js",
                                    .status = 200,
                                    .headers = {{"Content-Type", "text/javascript"}},
                                    .body = serviceWorkerScript(way, listeners).toUtf8()});
        }
        sandbox.script("echo", {.path = "/page",
                                .status = 200,
                                .headers = {{"Content-Type", "text/html; charset=utf-8"},
                                            {"Content-Security-Policy", "webrtc 'block'"}},
                                .body = hostilePage(listeners).toUtf8()});
        view->load({.url = QUrl(sandbox.url("echo", "/page"))});
    }
    ASSERT_EQ(outcome(), "finished");

    const QStringList reached = reachedWithin(6s);
    const QString tried = evaluate("document.title").value_or("(no title)");
    // The title shows how far the page's attempts went. Without this check, a page whose script
    // never ran would look like one that was confined.
    EXPECT_TRUE(tried.contains("openedFramePeer")) << tried.toStdString();
    EXPECT_EQ(waysThatReached(reached), waysLeftOpen(GetParam())) << reached.join("; ").toStdString() << "\n"
                                                                  << tried.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachReach, WebViewConfinementTest, testing::Values(web::Reach::offline, web::Reach::network),
                         [](const auto& info) { return info.param == web::Reach::offline ? "offline" : "network"; });

} // namespace
} // namespace parvelo::test
