#include "ParveloSDK/Theme/L10n.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using NewCustomerTest = PurchaseFixture;

TEST_F(NewCustomerTest, GetsFromTheScheduleToAPaidOrderWithOneCharge)
{
    startPurchase();
    customer.acceptSchedule();
    customer.signIn(phones::newCustomer);
    customer.fillScoringForm();
    customer.payWithNewCard(cards::challengeV2);
    customer.enterChallengeCode();
    EXPECT_EQ(charges(), 0);
    customer.confirmCode();
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

} // namespace
} // namespace parvelo::test
