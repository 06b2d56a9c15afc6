/*
 * Times a purchase's start until the first frame on a presented screen, then waits for the
 * schedule and reads the process's memory and whether the web engine runs.
 */
#include "ParveloSDK/Theme/L10n.h"
#include "benchmarks/measure/FrameWatcher.h"
#include "benchmarks/measure/ProcessUsage.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"

namespace parvelo::benchmarks {

Figures probeStart()
{
    Shop shop;
    const auto isOnPresentedScreen = [&](const QWidget* widget) {
        const auto root = shop.host.rootViewController();
        const auto top = root->topmostPresentedViewController();
        // While nothing is presented the topmost controller is the root itself, so paints of the
        // shop's own window do not end the timing.
        return top != root && top->view()->isAncestorOf(widget);
    };
    const Milliseconds firstFrame = timeToFrame(isOnPresentedScreen, [&] { shop.startPurchase(); });

    shop.customer.waitForText(L10n::textPaymentDate());
    return {{"firstFrameMs", firstFrame.count()},
            {"residentMb", residentMegabytes()},
            {"webEngineRuns", isWebEngineRunning()}};
}

} // namespace parvelo::benchmarks
