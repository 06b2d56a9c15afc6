#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/measure/ProcessUsage.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"
#include "platform/ui/animation/Animation.h"
#include "tests/support/ManualTime.h"
#include "tests/support/flow/QuietNetwork.h"

#include <QThreadPool>
#include <QTimer>
#include <stdexcept>

namespace parvelo::benchmarks {

namespace {

using namespace std::chrono_literals;

constexpr int warmUpPurchases = 10;
constexpr int measuredPurchases = 200;

/// For the last purchase's log and analytics uploads.
constexpr auto settlingTime = 1s;

/// Qt's pool reports its threads done a moment before they have left the process.
constexpr auto threadExitTime = 100ms;

/// Painting every frame of every transition would take minutes.
constexpr auto unpaintedSpan = 150ms;

void buy(int purchases, Shop& shop, test::ManualTime& time)
{
    QTimer frameSkipper;
    frameSkipper.callOnTimeout([&] {
        if (ui::hasRunningAnimations())
            time.advance(unpaintedSpan);
    });
    frameSkipper.start();
    for (int purchase = 0; purchase < purchases; ++purchase) {
        shop.startPurchase();
        shop.buyWithSavedCard();
    }
}

/// Qt paints large fills on threads of its global pool, each with an event descriptor, and lets them end only after
/// 30 seconds of real time without work. The SDK has no work on that pool.
void endQtPoolThreads()
{
    if (!QThreadPool::globalInstance()->waitForDone(std::chrono::milliseconds(settlingTime).count()))
        throw std::runtime_error("Qt's thread pool is still busy");
    runFor(threadExitTime);
}

Figures usageAfter(int purchases, Shop& shop, test::ManualTime& time)
{
    buy(purchases, shop, time);
    time.advance(1min);
    runFor(settlingTime);
    // A reading taken while an upload still runs would count its threads and buffers.
    if (!test::waitForQuietNetwork())
        throw std::runtime_error("The requests did not end");
    endQtPoolThreads();
    return {{"threads", threadCount()},
            {"descriptors", descriptorCount()},
            {"residentMb", residentMegabytes()},
            {"heapMb", heapMegabytes()}};
}

} // namespace

Figures probeEndurance()
{
    test::ManualTime time;
    Shop shop;
    shop.rememberCustomer();
    const Figures before = usageAfter(warmUpPurchases, shop, time);
    const Figures after = usageAfter(measuredPurchases, shop, time);
    if (shop.sandbox.state("acquiring").value("charges") != warmUpPurchases + measuredPurchases)
        throw std::runtime_error("Not every purchase made exactly one charge");
    return {{"purchases", measuredPurchases}, {"before", before}, {"after", after}};
}

} // namespace parvelo::benchmarks
