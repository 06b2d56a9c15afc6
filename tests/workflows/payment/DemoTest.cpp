#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Demo/DemoCoordinator.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

class DemoTest : public PaymentFixture {
protected:
    DemoTest() { configuration.partner.demoFlow = true; }
};

TEST_F(DemoTest, EachButtonRunsTheScheduleWithItsOutcomeAndEndsWithIt)
{
    const std::vector<std::pair<QString, DemoFlowState>> buttons{
        {L10n::testBuildRejectedButton(), DemoFlowState::reject},
        {L10n::testBuildPaymentSuccessButton(), DemoFlowState::paymentSuccess},
        {L10n::testBuildPaymentFailButton(), DemoFlowState::paymentFail},
        {L10n::testBuildPendingPaymentSuccessButton(), DemoFlowState::pendingPaymentSuccess},
        {L10n::testBuildPendingPaymentFailButton(), DemoFlowState::pendingPaymentFailure},
    };
    for (const auto& [title, state] : buttons) {
        const auto results = start(std::make_shared<DemoCoordinator>(di()));
        tap(title);
        EXPECT_EQ(di()->demoFlowService()->demoFlow(), state);

        ASSERT_TRUE(waitForText(L10n::titlePaymentSchedule()));
        tap("navigationRight");
        EXPECT_EQ(resultOf(results), ScheduleCoordinatorResult::userClosed);
        EXPECT_EQ(host.topViewController(), host.rootViewController());
    }
}

TEST_F(DemoTest, ClosingChoosesNothing)
{
    const auto results = start(std::make_shared<DemoCoordinator>(di()));
    host.saveScreen("demo");
    tap(L10n::commonClose());

    EXPECT_EQ(resultOf(results), std::nullopt);
    EXPECT_EQ(di()->demoFlowService()->demoFlow(), std::nullopt);
}

TEST_F(DemoTest, ADemoPaymentNeverReachesTheAcquirer)
{
    di()->demoFlowService()->setDemoFlow(DemoFlowState::paymentSuccess);
    pay(payableOrder());

    EXPECT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

} // namespace

} // namespace parvelo::test
