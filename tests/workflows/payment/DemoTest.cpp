/*
 * Runs the demo menu, whose buttons choose how a pretended payment is to end, and checks that the
 * choice reaches the demo flow service and that a demo payment sends nothing to the acquirer. The
 * fixture turns the demo on in the partner's configuration for every test. One test measures how a
 * title is centred from the grabbed pixels of its button rather than from its layout.
 */
#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Demo/DemoCoordinator.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

class DemoTest : public PaymentFixture {
protected:
    DemoTest() { configuration.partner.demoFlow = true; }
};

/// The gaps left and right of each line of light text on a dark ground, from top to bottom.
std::vector<std::pair<int, int>> lineMargins(const QImage& image)
{
    std::vector<std::pair<int, int>> margins;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        // Both start outside the row, so that the first light pixel replaces them; `right` is
        // still -1 on a row without any, and such a row ends the line of text.
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) {
            margins.emplace_back(image.width(), image.width());
            inLine = true;
        }
        // A line's gaps are the narrowest of its rows. In an image 100 wide, rows lit from 20 to
        // 70 and from 15 to 78 give 15 on the left and 99 - 78 = 21 on the right.
        margins.back().first = std::min(margins.back().first, left);
        margins.back().second = std::min(margins.back().second, image.width() - 1 - right);
    }
    return margins;
}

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
        // Each round must leave the window as it found it, because the next one starts its menu
        // from there.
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

TEST_F(DemoTest, InANarrowWindowATitleTakesTwoCentredLines)
{
    host.resize({200, 600});
    const auto results = start(std::make_shared<DemoCoordinator>(di()));
    host.saveScreen("demo-narrow");

    const QImage title = host.findText(L10n::testBuildRejectedButton())->grab().toImage();
    // Cutting 8 pixels off both sides alike leaves the difference between the two gaps as it was.
    const auto margins = lineMargins(title.copy(title.rect().adjusted(8, 0, -8, 0)));
    ASSERT_EQ(margins.size(), 2U);
    for (const auto& [left, right] : margins) {
        // An odd free width cannot be split evenly, so a small difference is allowed.
        EXPECT_NEAR(left, right, 2);
    }
}

TEST_F(DemoTest, ADemoPaymentNeverReachesTheAcquirer)
{
    // Set straight at the service, where the menu's buttons leave their choice too, so no menu is
    // needed here.
    di()->demoFlowService()->setDemoFlow(DemoFlowState::paymentSuccess);
    pay(payableOrder());

    EXPECT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

} // namespace

} // namespace parvelo::test
