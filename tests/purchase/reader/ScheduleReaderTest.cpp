#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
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

// A start that finds the order's payment left on the bank's page asks the acquirer about it as it opens, which may take
// as long as the request's time-out. Meanwhile a reader finds the words that say what the wait is for, as a
// notification and as what the spinning pay button is about, and the focus on a control that can act.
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

// A restart whose customer signs in by SMS, as after a logout or where no keyring keeps the sign-in, tells from its
// first screen, to a reader too, that the payment left on the bank's page waits for the bank, and offers no payment:
// its button leads to the sign-in. It asks the acquirer about the payment once the code is in. While the acquirer holds
// its answer, the schedule is on show again, and a reader finds the words that say what the wait is for, not a bare
// spinner on the SMS page.
TEST_F(ScheduleReaderTest, FindsWhatTheScheduleWaitsForOnceTheCustomerHasSignedInBySms)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2);
    customer.closeChallenge();
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);
    CommonDIContext(configuration, settings).ssoCredentialsStorage()->clear();

    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .held = true});
    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    startPurchase();
    customer.waitForText(L10n::textPaymentScheduleWithTheBank());
    expectReaderFinds({"«" + L10n::textPaymentScheduleWithTheBank() + "»", "«" + L10n::checkPayment() + "»"});
    EXPECT_FALSE(host.shows(L10n::textPaymentSchedule()));
    EXPECT_FALSE(host.shows(L10n::pay()));
    host.saveScreen("schedule-with-the-bank-before-sms-sign-in");
    customer.acceptSchedule();
    customer.signIn(phones::scored);
    // The schedule goes on to the payment a moment after the order's schedule has come.
    ASSERT_TRUE(waitUntil([&] {
        time.advance(std::chrono::milliseconds(50));
        return sandbox.requests("acquiring", "/GetState").size() > looksBefore;
    }));
    finishAnimations();
    host.saveScreen("reader-look-after-sms-sign-in");
    const QString words = L10n::checkingEarlierPayment();
    expectReaderFinds({"[notification] «" + words + "»", "» (" + words + ") {disabled}"});

    sandbox.release("acquiring");
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);
}

} // namespace
} // namespace parvelo::test
