/*
 * Records the longest main-loop stall for each screen of a new customer's purchase. The web engine
 * is started before measuring begins, which keeps its launch out of the figures.
 */
#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/measure/ProcessUsage.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/web/WebView.h"

#include <stdexcept>

namespace parvelo::benchmarks {

namespace {

void startWebEngine()
{
    bool hasLoaded = false;
    web::WebView view;
    view.onFinished = [&] { hasLoaded = true; };
    view.show();
    view.loadHtml("<p></p>");
    runUntil([&] { return hasLoaded; });
    if (!isWebEngineRunning())
        throw std::runtime_error("A running web engine is not recognised");
}

} // namespace

Figures probeStalls(StallMeter& meter)
{
    Shop shop;
    startWebEngine();
    shop.host.widget()->activateWindow();
    test::finishAnimations();

    Figures stalls;
    const auto note = [&](const QString& screen) {
        // Taken at each visit, so a screen's figure covers the stretch since the visit before it.
        const Stall longest = meter.takeLongest();
        stalls.insert(screen, Figures{{"ms", longest.own.count()}, {"cpuMs", longest.cpu.count()}});
    };
    meter.startMeasuring();
    // Queued rather than called, so that start() runs as a turn of the main loop, during the
    // customer's first wait.
    DispatchQueue::main().async([&] { shop.startPurchase(); });
    shop.buyAsNewCustomer(note);
    // Covers what follows the "result" visit: the return to the shop and the wait for success.
    note("shop");
    return stalls;
}

} // namespace parvelo::benchmarks
