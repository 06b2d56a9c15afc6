#include "ParveloSDK/Theme/L10n.h"
#include "platform/ui/controls/Control.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

using ScheduleReaderTest = ReaderFixture;

// A start that finds the order's payment left on the bank's page asks the acquirer about it, which may take as long as
// the request's time-out. Meanwhile a reader finds the words that say what the wait is for, as a notification and as
// what the spinning pay button is about, and the focus on a control that can act.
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
    // With no window manager, nothing gives the window back the activation that the bank's page has taken.
    host.widget()->activateWindow();
    customer.waitFor("the schedule at rest", [this] { return customer.canAcceptSchedule(); });
    finishAnimations();
    ASSERT_EQ(QApplication::focusWidget(), host.find("schedulePay"));
    host.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sandbox.requests("acquiring", "/GetState").size() > looksBefore; }));
    const QString words = L10n::checkingEarlierPayment();
    expectReaderFinds({"[notification] «" + words + "»", "» (" + words + ") {disabled}"});
    // The focus that the spinning button has handed on is on a control that can act, and that the reader can name.
    const auto* focused = dynamic_cast<const ui::Control*>(QApplication::focusWidget());
    ASSERT_TRUE(focused && ui::acceptsInteraction(*focused));
    expectReaderMatches({"\\] «[^»\n]+»[^\n]*\\{([^}\n]*, )?focused[,}]"});

    sandbox.release("acquiring");
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);
}

} // namespace
} // namespace parvelo::test
