#include "ParveloSDK/Theme/L10n.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QJsonObject>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// Two customers of one machine and one basket: the first one signed in, the second one after the first's logout.
class SecondCustomerTest : public PurchaseFixture {
protected:
    SecondCustomerTest() { sandbox.setSwitch("backend", "profile", "scored"); }

    /// Opens the schedule of the first customer, whose sign-in an earlier purchase left, logs them out of it and signs
    /// the second one in.
    void switchCustomers()
    {
        startPurchase();
        customer.waitForText(L10n::logout(firstName));
        customer.tap("scheduleLogout");
        customer.signIn(secondPhone);
    }

    /// Has the first customer pay with that card, and waits for the purchase's end.
    void payAsTheFirstCustomer(const QString& card, const QString& sheetTitle)
    {
        reachPaymentStep(phones::scored);
        customer.payWithNewCard(card);
        customer.waitOutPolling(sheetTitle);
        customer.returnToShop(sheetTitle);
    }

    void saveScreens(const QString& name)
    {
        for (const QSize size : {QSize(320, 568), phoneSize}) {
            host.resize(size);
            finishAnimations();
            host.saveScreen(QString("%1-%2").arg(name).arg(size.width()));
        }
    }

    [[nodiscard]] QString firstPaymentId() const
    {
        return sandbox.state("acquiring")["payments"].toObject().keys().value(0);
    }

    const QString firstName = "Анна";
    const QString secondPhone = "+79000000007";
};

// The first customer only looked at the order: its schedule, the card screen, and out again. The second one buys it.
TEST_F(SecondCustomerTest, OrderThatTheFirstCustomerOnlyOpenedIsBoughtByTheNext)
{
    signIn(phones::scored);
    startPurchase();
    customer.acceptSchedule();
    customer.waitForPaymentStep();
    host.press(Qt::Key_Escape);
    finishAnimations();
    customer.waitForText(L10n::logout(firstName));
    customer.tap("scheduleLogout");
    customer.signIn(secondPhone);
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    // The first customer's application has given way, and can no longer be paid.
    expectSettled({"canceled", "paid"}, 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").front().json()["OrderId"], "order-2");
}

// While the first customer's payment is open at the acquirer, the second one is told that someone else pays the
// order; once the acquirer has declined it, the second one buys the order, and the first is told that it is paid.
TEST_F(SecondCustomerTest, NextCustomerIsToldWhileTheFirstOnesPaymentIsOpenAndWhenTheOrderIsPaid)
{
    signIn(phones::scored);
    payAsTheFirstCustomer(cards::stuck, L10n::orderPrepaidTitle());
    ASSERT_EQ(waitForResult(), pending);

    switchCustomers();
    customer.waitForText(L10n::errorOtherCustomerTitle());
    customer.waitForText(L10n::errorOtherCustomerText());
    saveScreens("second-customer-while-paying");
    customer.returnToShop(L10n::errorOtherCustomerTitle());
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(charges(), 0);

    sandbox.call("acquiring", "settle", {{"payment_id", firstPaymentId()}, {"status", "REJECTED"}});
    startPurchase();
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(charges(), 1);

    signIn(phones::scored);
    startPurchase();
    customer.waitForText(L10n::errorPaidByOtherCustomerTitle());
    customer.waitForText(L10n::errorPaidByOtherCustomerText());
    saveScreens("first-customer-after-payment");
    customer.returnToShop(L10n::errorPaidByOtherCustomerTitle());
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(orderStages(), (QStringList{"canceled", "paid"}));
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(sandbox.refusals(),
              (QStringList{"backend: POST /api/bnpl/sdk/v1/create: another customer's payment of this order is open",
                           "backend: POST /api/bnpl/sdk/v1/create: another customer has paid this order"}));
}

} // namespace
} // namespace parvelo::test
