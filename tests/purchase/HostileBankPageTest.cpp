/*
 * Pays on a bank page carrying added hostile markup and checks which loopback listeners were
 * reached. The listeners come first because the markup is built from them, and the switch is set
 * before the flow starts. The payment must still succeed and settle once.
 */
#include "ParveloSDK/Theme/L10n.h"
#include "tests/support/HostilePage.h"
#include "tests/support/LoopbackListeners.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"
#include "tests/support/flow/WebPage.h"

#include <QElapsedTimer>
#include <chrono>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using namespace std::chrono_literals;

class HostileBankPageTest : public PurchaseFixture {
protected:
    // The limit is a second beyond the span, so a 2s wait ends by its timer, not at 3s.
    void waitFor(std::chrono::milliseconds span)
    {
        QElapsedTimer timer;
        timer.start();
        (void)waitUntil([&] { return timer.hasExpired(span.count()); }, span + 1s);
    }
};

TEST_F(HostileBankPageTest, TheCodeTypedOnTheBankPageReachesNoPortAndThePaymentIsMade)
{
    LoopbackListeners listeners(waysOut(), cards::challengeCode);
    sandbox.setSwitch("issuer", "addedMarkup", hostileMarkup(listeners));
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2WithoutMethod);
    WebPage page(host);
    page.waitForFocusIn("#code");
    // The page lists in its title how each way went once it has tried them all.
    ASSERT_TRUE(waitUntil([&] { return page.title().value_or("").contains("typedCode"); }));

    host.type(cards::challengeCode);
    // Leaves time for attempts to arrive before Return sends the code and the title can no longer
    // be read.
    waitFor(2s);
    const QString tried = page.title().value_or("(no title)");
    host.press(Qt::Key_Return);

    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    const QStringList reached = listeners.reached();
    // Equality fails both for an unexpected way that was reached and for an expected one that was
    // not.
    EXPECT_EQ(waysThatReached(reached), waysLeftOpen(web::Reach::network)) << reached.join("; ").toStdString() << "\n"
                                                                           << tried.toStdString();
}

} // namespace
} // namespace parvelo::test
