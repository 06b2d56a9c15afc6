#include "ParveloSDK/Theme/L10n.h"
#include "tests/purchase/reader/ReaderFixture.h"
#include "tests/support/TestCards.h"

#include <QAccessible>
#include <QApplication>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// The first name that the sandbox's backend knows for an approved customer.
const QString knownName = "Анна";

/// A customer without a mouse who comes back to the schedule, and the focus there as a reader in another process
/// finds it: on the pay button, which Return then works, and never on a control that has done its work or on nothing.
class ScheduleFocusReaderTest : public ReaderFixture {
protected:
    [[nodiscard]] static QString focusedName()
    {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return "no focus";
        const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
        const QString name = node ? node->text(QAccessible::Name) : QString();
        return QString("%1 «%2»").arg(focused->objectName(), name);
    }

    void tabTo(const QString& objectName)
    {
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != host.find(objectName); ++presses)
            host.press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), host.find(objectName)) << focusedName().toStdString();
    }

    /// Waits for the schedule at rest, without letting its clock open the payment step by itself.
    void waitForScheduleAtRest()
    {
        customer.waitFor("the schedule at rest", [this] {
            finishAnimations();
            return customer.canAcceptSchedule();
        });
        finishAnimations();
    }

    /// The focus is on the pay button, in this process and for the reader, which names it as it is drawn.
    void expectFocusOnPay()
    {
        QWidget* pay = host.find("schedulePay");
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), pay) << focusedName().toStdString();
        const QString name = QAccessible::queryAccessibleInterface(pay)->text(QAccessible::Name);
        expectReaderMatches({"\\[push button\\] «" + literally(name) + "»[^\n]*\\{[^}\n]*focused"});
    }

    /// Return on the focus goes on with the purchase: to the payment step, not to a sign-in.
    void expectReturnToOpenThePaymentStep()
    {
        host.press(Qt::Key_Return);
        customer.waitForPaymentStep();
        EXPECT_FALSE(host.shows(L10n::authTitle()));
    }
};

/// Whether the customer has a saved card, which the payment step then offers in a sheet over the schedule.
class EscapeFocusReaderTest : public ScheduleFocusReaderTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Steps, EscapeFocusReaderTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "SavedCardSheet" : "CardScreen"; });

// Escape from the card screen, or from the saved-card sheet, brings the schedule back while its pay button has only
// just ended its spinner: the focus that the spinner handed on comes back to it.
TEST_P(EscapeFocusReaderTest, LeavesTheFocusOnPay)
{
    if (GetParam())
        sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    signIn(phones::scored);
    startPurchase();
    waitForScheduleAtRest();
    ASSERT_EQ(QApplication::focusWidget(), host.find("schedulePay")) << focusedName().toStdString();
    host.press(Qt::Key_Return);
    customer.waitForPaymentStep();
    ASSERT_EQ(host.find("paymentMethodsPopover") != nullptr, GetParam());
    finishAnimations();
    host.press(Qt::Key_Escape);

    waitForScheduleAtRest();
    host.saveScreen(QString("schedule-focus-after-escape-%1").arg(GetParam() ? "sheet" : "card"));
    expectFocusOnPay();
    expectReturnToOpenThePaymentStep();
}

// A start that finds the order's payment left on the bank's page looks at it as the schedule opens, its pay button
// spinning meanwhile. Once the acquirer has said that the payment took nothing, the schedule is at rest: the focus
// that the spinner handed on to the order's button comes back to pay.
TEST_F(ScheduleFocusReaderTest, ScheduleAfterTheLookAtAnEarlierPaymentStartsAtPay)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2);
    customer.closeChallenge();
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);
    // The challenge that nobody completes ends as declined.
    sandbox.call("acquiring", "pass_time", {{"seconds", 600}});

    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    startPurchase();
    // With no window manager, nothing gives the window back the activation that the bank's page has taken.
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return sandbox.requests("acquiring", "/GetState").size() > looksBefore; }));
    waitForScheduleAtRest();
    host.saveScreen("schedule-focus-after-look");
    expectFocusOnPay();
    expectReturnToOpenThePaymentStep();
}

// The logout button has done its work once the next customer has signed in, and the payment step that their sign-in
// has opened is left: Return on the schedule must not sign them out.
TEST_F(ScheduleFocusReaderTest, ScheduleOfTheNextCustomerStartsAtPay)
{
    sandbox.setSwitch("backend", "profile", "scored");
    signIn(phones::scored);
    startPurchase();
    customer.waitForText(L10n::logout(knownName));
    waitForScheduleAtRest();
    tabTo("scheduleLogout");
    host.press(Qt::Key_Return);
    customer.signIn("+79000000007");
    customer.waitForPaymentStep();
    // The X server gives the window's activation to the SMS page's surface and, with no window manager to hand it
    // back, leaves it with nobody once the page has gone.
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
    finishAnimations();
    host.press(Qt::Key_Escape);

    waitForScheduleAtRest();
    host.saveScreen("schedule-focus-next-customer");
    expectFocusOnPay();
    expectReturnToOpenThePaymentStep();
}

// A form that the backend has filled in, pushed over the schedule, has no field that takes the focus: at rest it starts
// at its button, which a reader names, and not on the screen around it, which a reader names as nothing.
TEST_F(ScheduleFocusReaderTest, AFilledInFormStartsAtItsButton)
{
    startPurchase();
    customer.acceptSchedule();
    customer.signIn(phones::autofill);
    customer.waitForText(L10n::customerDataTitle());
    // The X server gives the window's activation to the SMS page's surface and, with no window manager to hand it
    // back, leaves it with nobody once the page has gone.
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
    finishAnimations();
    host.saveScreen("filled-form-at-rest");

    QWidget* done = host.find("scoringDone");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), done) << focusedName().toStdString();
    const QString name = QAccessible::queryAccessibleInterface(done)->text(QAccessible::Name);
    expectReaderMatches({"\\[push button\\] «" + literally(name) + "»[^\n]*\\{[^}\n]*focused"});
}

} // namespace
} // namespace parvelo::test
