#include "ParveloSDK/Theme/L10n.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QJsonObject>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// What the customer is asked to pay, and what the card is then charged.
class PaidSumTest : public PurchaseFixture {
protected:
    /// A basket of one line at that price.
    void sell(std::int64_t kopecks)
    {
        const Decimal amount = Decimal::fromKopecks(kopecks);
        configuration.order.amount = amount;
        configuration.order.items = {{.name = "Плед из шерсти", .quantity = 1, .price = amount}};
    }

    [[nodiscard]] QString payButtonTitle() const
    {
        const auto* button = host.find<ui::Button>("schedulePay");
        return button ? button->title() : QString();
    }

    /// The kopecks that the acquirer took, over all its payments.
    [[nodiscard]] std::int64_t chargedKopecks() const
    {
        std::int64_t kopecks = 0;
        const QJsonObject payments = sandbox.state("acquiring")["payments"].toObject();
        for (const QJsonValue payment : payments)
            kopecks += payment["charges"].toInt() * payment["amount"].toInteger();
        return kopecks;
    }

    /// Pays the sample order once, as its customer, and leaves the purchase by the paid sheet.
    void payTheOrder()
    {
        sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
        reachPaymentStep();
        customer.payWithSavedCard();
        customer.returnToShop(L10n::orderPaidTitle());
        ASSERT_EQ(waitForResult(), success);
    }

    /// Starts the purchase of the same order again, and waits until its schedule is at rest.
    void startAgain()
    {
        startPurchase();
        customer.waitFor("the paid schedule", [this] { return host.shows(L10n::textPaymentDatePaid()); });
        EXPECT_TRUE(waitForQuietNetwork());
        finishAnimations();
    }

    /// Saves the screen as a narrow phone and a common one show it, and leaves the window at the common width.
    void saveAtPhoneWidths(const QString& name)
    {
        for (const QSize size : {QSize(320, 568), phoneSize}) {
            host.resize(size);
            finishAnimations();
            host.saveScreen(QString("%1-%2").arg(name).arg(size.width()));
        }
    }

    void expectThePaidSchedule(const QString& name)
    {
        saveAtPhoneWidths(name);
        EXPECT_TRUE(host.shows(L10n::textPaymentSchedulePaid()));
        EXPECT_EQ(payButtonTitle(), L10n::returnToPartner());
        EXPECT_FALSE(host.shows(L10n::pay()));
        EXPECT_FALSE(host.find("scheduleLogout"));
    }
};

// The button names the first part to the kopeck, as the backend splits the basket, and that is what the card is
// charged.
TEST_F(PaidSumTest, PayButtonNamesWhatTheCardIsCharged)
{
    const struct {
        std::int64_t basket;
        QString button;
        std::int64_t charged;
    } baskets[] = {
        {747'990, "Оплатить 1 869,97\u00A0₽", 186'997},
        {699'000, "Оплатить 1 747,50\u00A0₽", 174'750},
    };
    for (const auto& basket : baskets) {
        SCOPED_TRACE(basket.button.toStdString());
        sell(basket.basket);
        configuration.order.id = QString("order-%1").arg(basket.basket);
        signIn(phones::scored);
        startPurchase();
        customer.waitFor("the pay button", [this] { return payButtonTitle().startsWith(L10n::pay()); });
        saveAtPhoneWidths(QString("paid-sum-schedule-%1").arg(basket.basket));
        const QString offered = payButtonTitle();
        customer.acceptSchedule();
        customer.waitForPaymentStep();
        // The schedule that the backend made for the order names the same sum.
        EXPECT_EQ(payButtonTitle(), offered);
        const std::int64_t before = chargedKopecks();
        customer.payWithNewCard(cards::approved);
        customer.returnToShop(L10n::orderPaidTitle());
        EXPECT_EQ(waitForResult(), success);

        EXPECT_EQ(offered, basket.button);
        EXPECT_EQ(chargedKopecks() - before, basket.charged);
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").back().json()["Amount"].toInteger(), basket.charged);
    }
    EXPECT_EQ(charges(), 2);
}

TEST_F(PaidSumTest, PaidOrderStartedAgainSaysItIsPaidAndLeadsBackToTheShop)
{
    ASSERT_NO_FATAL_FAILURE(payTheOrder());

    startAgain();
    expectThePaidSchedule("paid-order-schedule");
    customer.tap("schedulePay");
    EXPECT_EQ(waitForResult(), success);

    // Its close leads back as well, and so does the host's window going with it.
    startAgain();
    customer.tap("navigationRight");
    EXPECT_EQ(waitForResult(), success);
    startAgain();
    host.destroy();
    EXPECT_EQ(waitForResult(), success);
    host.reopen();
    expectSettled({"paid"}, 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// The payment took the money, but the backend had not settled the order while the SDK asked: the shop hears `pending`,
// and its customer checks the order again once the backend holds it as paid.
TEST_F(PaidSumTest, PaymentThatTookTheMoneyCheckedAgainShowsThePaidOrder)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    sandbox.setSwitch("backend", "stageAfterPayment", "payment");
    reachPaymentStep();
    customer.payWithSavedCard();
    customer.waitOutPolling(L10n::orderPrepaidTitle());
    customer.returnToShop(L10n::orderPrepaidTitle());
    ASSERT_EQ(waitForResult(), pending);
    ASSERT_EQ(charges(), 1);

    sandbox.setSwitch("backend", "stageAfterPayment", "paid");
    startAgain();
    expectThePaidSchedule("checked-payment-schedule");
    customer.tap("schedulePay");
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

} // namespace
} // namespace parvelo::test
