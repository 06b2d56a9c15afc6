#include "ParveloSDK/Theme/L10n.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"

#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

using ScheduleReaderTest = ReaderFixture;

// A start that finds the order's payment left on the bank's page asks the acquirer about it, which may take as long as
// the request's time-out. Meanwhile a reader finds the words that say what the wait is for, as a notification and as
// what the spinning pay button is about.
TEST_F(ScheduleReaderTest, FindsWhatTheScheduleWaitsForWhileTheEarlierPaymentIsLookedAt)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2);
    customer.closeChallenge();
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);

    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .held = true});
    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    startPurchase();
    customer.acceptSchedule();
    ASSERT_TRUE(waitUntil([&] { return sandbox.requests("acquiring", "/GetState").size() > looksBefore; }));
    const QString words = L10n::checkingEarlierPayment();
    expectReaderFinds({"[notification] «" + words + "»", "» (" + words + ") {disabled}"});

    sandbox.release("acquiring");
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);
}

} // namespace
} // namespace parvelo::test
