#include "tests/faults/FaultFixture.h"

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

class RetriedPaymentTest : public FaultFixture {};

// The decline comes from the polling after the challenge, not as the acquirer's refusal of a request.
TEST_F(RetriedPaymentTest, ACardDeclinedAfterItsChallengeLetsTheNextCardPay)
{
    prepare({.newCards = {cards::challengeV2ThenDeclined, cards::approved}});
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();

    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 2U);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
}

} // namespace
} // namespace parvelo::test
