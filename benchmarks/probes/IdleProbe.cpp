#include "benchmarks/measure/Clocks.h"
#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/measure/ProcessUsage.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"

namespace parvelo::benchmarks {

namespace {

using namespace std::chrono_literals;

/// For the downloads and reports that a screen starts as it opens.
constexpr auto settlingTime = 1s;
constexpr auto restingTime = 2s;
constexpr double percent = 100;

Figures rest()
{
    runFor(settlingTime);
    const Milliseconds cpuBefore = processCpuTime();
    const long sleepsBefore = sleepCount();
    runFor(restingTime);
    // The sleep that ends with the measurement is not a wake-up of the screen's.
    const double wakeUps = sleepCount() - sleepsBefore - 1;
    return {{"corePercent", (processCpuTime() - cpuBefore) / restingTime * percent},
            {"wakeUpsPerSecond", wakeUps / restingTime.count()}};
}

} // namespace

Figures probeIdle()
{
    Shop shop;
    const Figures floor = rest();
    Figures screens;
    shop.startPurchase();
    shop.buyAsNewCustomer([&](const QString& screen) { screens.insert(screen, rest()); });
    return {{"floor", floor}, {"screens", screens}};
}

} // namespace parvelo::benchmarks
