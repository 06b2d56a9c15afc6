/*
 * Times whole purchases with a basket of 10 lines and with one of 10,000, to show what the length
 * of an order costs in time and in stalls of the main thread. Both kinds go through the same shop
 * and meter and alternate in each round. A purchase asks the meter for its longest stall after
 * each step, so the worst one is reported with the step it fell in.
 */
#include "ParveloSDK/Theme/L10n.h"
#include "benchmarks/measure/Clocks.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"

#include <QPoint>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace parvelo::benchmarks {

namespace {

constexpr int rounds = 3;
constexpr std::size_t shortBasket = 10;
constexpr std::size_t longBasket = 10'000;

/// The customer looks down the list of items for a few screens, back up, and folds it again.
constexpr int wheelTurns = 8;
constexpr int wheelDistance = 480;

ParveloPaymentConfiguration::Order basket(std::size_t lines)
{
    ParveloPaymentConfiguration::Order order{.mcc = 5719};
    for (std::size_t line = 1; line <= lines; ++line) {
        const auto quantity = static_cast<std::int64_t>(1 + line % 3);
        const Decimal price = Decimal::fromKopecks(static_cast<std::int64_t>(4'990 + line % 7 * 1'000));
        order.items.push_back({.name = QString("Товар %1").arg(line),
                               .quantity = quantity,
                               .price = price,
                               .sku = QString("SKU-%1").arg(line)});
        order.amount += price * quantity;
    }
    return order;
}

void lookThroughItems(Shop& shop)
{
    shop.customer.tap("itemsHeader");
    const QPoint overItems = shop.host.frameOf(shop.host.find("itemsHeader")).bottomLeft() + QPoint(100, 100);
    // Eight turns of 480 make 3,840 each way, so the list ends where it began and the header can
    // be tapped again.
    for (const int direction : {1, -1}) {
        for (int turn = 0; turn < wheelTurns; ++turn)
            shop.host.scroll(overItems, direction * wheelDistance);
    }
    shop.customer.tap("itemsHeader");
}

struct Purchase {
    Milliseconds time;
    Stall longestStall;
    QString stalledStep;
};

Purchase buy(Shop& shop, StallMeter& meter, const ParveloPaymentConfiguration::Order& order)
{
    Purchase purchase;
    const auto note = [&](const QString& step) {
        // Taking the longest stall also starts the next step's count. With stalls of 12, 40 and 25
        // ms the second step is kept; on a tie the later step wins, so a step is named even if
        // nothing stalled.
        if (const Stall longest = meter.takeLongest(); longest.own >= purchase.longestStall.own) {
            purchase.longestStall = longest;
            purchase.stalledStep = step;
        }
    };
    (void)meter.takeLongest();
    const Milliseconds start = wallTime();
    shop.startPurchase(order);
    shop.customer.waitForText(L10n::textPaymentDate());
    note("schedule");
    lookThroughItems(shop);
    note("items");
    shop.buyWithSavedCard(note);
    purchase.time = wallTime() - start;
    return purchase;
}

Figures summary(std::vector<Purchase> purchases)
{
    std::vector<double> times;
    for (const Purchase& purchase : purchases)
        times.push_back(purchase.time.count());
    // The stall, its CPU time and its step must come from one purchase, so the middle one is
    // picked whole: index 1 of 3. The median time is worked out separately and may belong to
    // another purchase.
    std::ranges::sort(purchases, {}, [](const Purchase& purchase) { return purchase.longestStall.own; });
    const Purchase& middle = purchases.at(purchases.size() / 2);
    return {{"ms", median(times)},
            {"stallMs", middle.longestStall.own.count()},
            {"stallCpuMs", middle.longestStall.cpu.count()},
            {"stalledStep", middle.stalledStep}};
}

} // namespace

Figures probeBasket(StallMeter& meter)
{
    Shop shop;
    shop.rememberCustomer();
    shop.host.widget()->activateWindow();
    const auto shortOrder = basket(shortBasket);
    const auto longOrder = basket(longBasket);
    meter.startMeasuring();
    // The first purchase of a process also warms its caches and connections.
    (void)buy(shop, meter, shortOrder);

    std::vector<Purchase> shortPurchases;
    std::vector<Purchase> longPurchases;
    for (int round = 0; round < rounds; ++round) {
        shortPurchases.push_back(buy(shop, meter, shortOrder));
        longPurchases.push_back(buy(shop, meter, longOrder));
    }
    return {{"shortLines", static_cast<qint64>(shortBasket)},
            {"longLines", static_cast<qint64>(longBasket)},
            {"short", summary(shortPurchases)},
            {"long", summary(longPurchases)}};
}

} // namespace parvelo::benchmarks
