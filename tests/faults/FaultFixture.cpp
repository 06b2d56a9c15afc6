/*
 * Puts a purchase through a fault and then checks what holds of the money, the screens and the
 * order. A test calls prepare() first, which sets the sandbox and the buyer up for a route, and
 * then starts the purchase and lets the buyer walk it. The checks read the sandbox's charges,
 * order stages and refusals rather than trusting the result alone.
 */
#include "tests/faults/FaultFixture.h"

#include <tuple>

namespace parvelo::test {

void FaultFixture::prepare(const Route& route)
{
    configuration.customer.phone = route.phone;
    buyer.newCards = route.newCards;
    sandbox.setSwitch("backend", "scoringPolls", 1);
    sandbox.call("backend", "save_card", {{"phone", route.phone}, {"number", route.savedCard}});
    if (route.isSignedIn)
        signIn(route.phone);
}

void FaultFixture::buy()
{
    buyer.goOnTo(Screen::shop);
}

// The coordinator and the window go before the release, so that the service's answer finds no
// purchase left to receive it.
void FaultFixture::endTheHostWhileHeld(const QString& service)
{
    coordinator.reset();
    host.destroy();
    sandbox.release(service);
    ASSERT_TRUE(waitForQuietNetwork());
}

void FaultFixture::payTheSameOrder(const QStringList& refusals)
{
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), ParveloPaymentCoordinatorResult::success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears(refusals);
}

void FaultFixture::startTheSameOrderAndExpectOneCharge()
{
    startPurchase();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::shop; });
    // This purchase may end in any way, so its result is dropped and only the charge and the
    // order's stage are judged.
    std::ignore = waitForResult();
    EXPECT_EQ(charges(), 1);
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(orderStages(), QStringList{"paid"});
}

void FaultFixture::expectOneChargeOnceTheBackendHears(const QStringList& refusals)
{
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.refusals(), refusals);
}

void FaultFixture::becomeAnotherCustomer()
{
    sandbox.setSwitch("backend", "profile", "scored");
    sandbox.call("backend", "save_card", {{"phone", otherPhone}, {"number", cards::approved}});
    configuration.customer.id = "customer-8";
    configuration.customer.phone = otherPhone;
    signIn(otherPhone);
}

std::optional<ParveloPaymentCoordinatorResult> FaultFixture::soundResult()
{
    // The results are counted only after expectNoScreenLeft() has moved the time on by two
    // minutes, so a second result that comes late is counted too.
    const auto result = waitForResult();
    expectNoScreenLeft();
    EXPECT_EQ(results.size(), 1U);
    EXPECT_LE(charges(), 1);
    if (result == ParveloPaymentCoordinatorResult::success) {
        EXPECT_EQ(charges(), 1);
    }
    return result;
}

void FaultFixture::expectNoScreenLeft()
{
    EXPECT_TRUE(waitFor([this] { return buyer.livingScreenCount() == 0; }));
    time.advance(std::chrono::minutes(2));
    finishAnimations();
    // After endTheHostWhileHeld() there may be no window, and so no screen to compare.
    if (host.widget()) {
        EXPECT_EQ(screenOf(host), Screen::shop);
    }
}

} // namespace parvelo::test
