/*
 * Goes through a purchase in the demo flow, where the customer picks the ending with a button, and
 * checks that the shop's result, the order's stage and the absence of charges agree with the
 * choice.
 */
#include "ParveloSDK/Theme/L10n.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <gmock/gmock.h>
#include <string>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

// The button and title are kept as functions, so their texts are looked up when the test runs and
// not while the table is initialised.
struct DemoOutcome {
    std::string name;
    QString (*button)();
    QString (*sheetTitle)();
    ParveloPaymentCoordinatorResult result;
    const char* stage;
};

class DemoPurchaseTest : public PurchaseFixture {
protected:
    // The demo flow is switched on before the purchase starts, as the button tapped below belongs
    // to it.
    void choose(const QString& button)
    {
        configuration.partner.demoFlow = true;
        signIn(phones::scored);
        startPurchase();
        customer.tap(button);
        customer.acceptSchedule();
    }
};

class DemoPaymentTest : public DemoPurchaseTest, public testing::WithParamInterface<DemoOutcome> {};

TEST_F(DemoPurchaseTest, RejectionComesBeforeAnyPayment)
{
    choose(L10n::testBuildRejectedButton());
    customer.returnToShop("Не получится оплатить частями");

    EXPECT_EQ(waitForResult(), failure);
    expectSettled({"rejected"}, 0);
}

TEST_P(DemoPaymentTest, EndsAsChosenWithoutTheAcquirer)
{
    const DemoOutcome& outcome = GetParam();
    choose(outcome.button());
    customer.payWithNewCard(cards::approved);
    customer.waitOutPolling(outcome.sheetTitle());
    customer.returnToShop(outcome.sheetTitle());

    EXPECT_EQ(waitForResult(), outcome.result);
    expectSettled({outcome.stage}, 0);
    // A card is entered as in a real payment, yet the acquirer must hear nothing of it.
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

// The pending rows differ only in the order's later stage, "paid" or "payment": the shop has been
// told pending in both. The names become parts of test names, so they must be unique and without
// spaces.
const DemoOutcome outcomes[] = {
    {"Success", L10n::testBuildPaymentSuccessButton, L10n::orderPaidTitle, success, "paid"},
    {"Failure", L10n::testBuildPaymentFailButton, L10n::errorEacqTitle, failure, "payment"},
    {"PendingThenPaid", L10n::testBuildPendingPaymentSuccessButton, L10n::orderPrepaidTitle, pending, "paid"},
    {"PendingThenUnpaid", L10n::testBuildPendingPaymentFailButton, L10n::orderPrepaidTitle, pending, "payment"},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, DemoPaymentTest, testing::ValuesIn(outcomes),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace parvelo::test
