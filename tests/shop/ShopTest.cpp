#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentButton.h"
#include "ParveloSDK/Theme/L10n.h"
#include "examples/shop/BasketView.h"
#include "examples/shop/Order.h"
#include "examples/shop/OrderBook.h"
#include "examples/shop/ShopWindow.h"
#include "platform/core/device/HostApplication.h"
#include "platform/ui/controls/Label.h"
#include "tests/support/SandboxScript.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gmock/gmock.h>
#include <iostream>
#include <sstream>
#include <vector>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

constexpr char payButton[] = "Оплатить Парвело";
constexpr char checkPayment[] = "checkPayment";
constexpr char awaitingConfirmation[] =
    "Оплата ещё не подтверждена. Проверьте заказ, когда банк ответит: если платёж не пройдёт, заказ нужно будет оплатить "
    "заново.";
constexpr char notBought[] = "Покупка не состоялась, деньги не списаны. Заказ ждёт вас в корзине.";

/// As long a basket as the benchmarks buy, of lines that differ.
shop::Order longBasket()
{
    constexpr int lines = 10'000;
    shop::Order order{.mcc = 5719};
    for (int line = 1; line <= lines; ++line) {
        const Decimal price = Decimal::fromKopecks(4'990 + line % 7 * 1'000);
        order.items.push_back({.name = QString("Товар %1").arg(line), .quantity = 1 + line % 3, .price = price});
        order.amount += price * order.items.back().quantity;
    }
    return order;
}

class ShopTest : public PurchaseFixture {
protected:
    ~ShopTest() override { std::cout.rdbuf(m_console); }

    /// The shop is the content of the host's window, as in a merchant's app. Opened again, it is the app started
    /// anew, with the orders that it kept.
    shop::ShopWindow& openShop(const shop::Order& order)
    {
        configuration.order = order;
        Parvelo::shared().configure(settings);
        delete m_window;
        m_window = new shop::ShopWindow(configuration, ordersFile());
        auto* layout = host.widget()->layout();
        if (!layout) {
            layout = new QVBoxLayout(host.widget());
            layout->setContentsMargins({});
        }
        layout->addWidget(m_window);
        finishAnimations();
        return *m_window;
    }

    [[nodiscard]] QString ordersFile() const { return m_folder.filePath("orders.json"); }

    /// What the shop says of the last purchase, if anything.
    [[nodiscard]] QString status() const
    {
        const auto* label = host.widget()->findChild<QLabel*>("status");
        return label && label->isVisible() ? label->text() : QString();
    }

    void openShopAndPay(const shop::Order& order, const QString& screen = {})
    {
        signIn(phones::scored);
        openShop(order);
        if (!screen.isEmpty())
            host.saveScreen(screen);
        host.click(payButton);
        customer.acceptSchedule();
    }

    /// The schedule of an order whose earlier payment took the money says that it is paid, and leads back to the shop.
    void leaveThePaidSchedule()
    {
        customer.waitForText(L10n::textPaymentDatePaid());
        EXPECT_FALSE(host.shows(L10n::pay()));
        customer.tap(L10n::returnToPartner());
    }

    /// The order id of each purchase that the backend has seen begin.
    [[nodiscard]] QStringList createdOrderIds() const
    {
        QStringList ids;
        for (const auto& request : sandbox.requests("backend", "/create"))
            ids.append(request.json().value("order")["id"].toString());
        return ids;
    }

    /// Another start of the app pays the sample basket with the saved card, and is killed while the acquirer acts on
    /// its charge, whose answer never comes back; the charge takes the money.
    void killAStartWhileItsChargeIsUnderWay()
    {
        sandbox.setSwitch("sso", "skipSmsStep", true);
        sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .drop = Drop::afterHandling, .held = true});
        QProcess secondStart;
        secondStart.setProcessChannelMode(QProcess::ForwardedChannels);
        secondStart.start(SHOP_CUSTOMER, {sandbox.settingsFile(), ordersFile(),
                                          HostApplication::current()->identifier(), phones::scored});
        ASSERT_TRUE(waitFor([&] {
            return secondStart.state() == QProcess::NotRunning || !sandbox.requests("acquiring", "/Charge").empty();
        }));
        ASSERT_EQ(secondStart.state(), QProcess::Running) << "The customer did not get as far as the charge";
        secondStart.kill();
        ASSERT_TRUE(secondStart.waitForFinished());
        EXPECT_EQ(secondStart.exitStatus(), QProcess::CrashExit);
        sandbox.release("acquiring");
        ASSERT_TRUE(waitFor([this] { return charges() == 1; }));
    }

    [[nodiscard]] bool printedResult(const char* name)
    {
        const std::string line = std::string("result: ") + name + "\n";
        return waitFor([&] { return printed.view().ends_with(line); });
    }

    std::ostringstream printed;

private:
    std::streambuf* m_console = std::cout.rdbuf(printed.rdbuf());
    QTemporaryDir m_folder;
    QPointer<shop::ShopWindow> m_window;
};

TEST_F(ShopTest, TheOrderFileIsPaidForAndTheResultPrinted)
{
    openShopAndPay(shop::readOrder(SHOP_ORDER_FILE).value(), "shop-basket");
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());

    ASSERT_TRUE(waitFor([this] { return !printed.view().empty(); }));
    EXPECT_EQ(printed.view(), "result: success\n");
}

TEST_F(ShopTest, ReturnPressesTheButtonOfTheBasketAsItOpens)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    signIn(phones::scored);
    openShop(shop::sampleOrder());
    host.press(Qt::Key_Return);
    customer.acceptSchedule();
    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());
    ASSERT_TRUE(printedResult("success"));

    // The next basket's button has it too.
    host.press(Qt::Key_Return);
    customer.acceptSchedule();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 2));
}

// Without a meta-object of its own, findChild<ParveloPaymentButton*> would take any widget.
const ParveloPaymentButton* paymentButtonIn(const QWidget* root)
{
    for (const auto* child : root->findChildren<QWidget*>())
        if (const auto* button = dynamic_cast<const ParveloPaymentButton*>(child))
            return button;
    return nullptr;
}

TEST_F(ShopTest, AfterEverySheetTheFocusIsOnTheButtonThatTheCustomerIsToPressNext)
{
    signIn(phones::scored);
    openShop(shop::sampleOrder());
    const ParveloPaymentButton* pay = paymentButtonIn(host.widget());
    ASSERT_NE(pay, nullptr);
    const auto payHasFocus = [&pay] {
        const QWidget* focused = QApplication::focusWidget();
        return focused && (focused == pay || pay->isAncestorOf(focused));
    };

    host.click(payButton);
    customer.acceptSchedule();
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("dismissed"));
    finishAnimations();
    EXPECT_TRUE(payHasFocus()) << "after the close";

    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::declined);
    customer.returnToShop(L10n::errorEacqTitle());
    ASSERT_TRUE(printedResult("failure"));
    finishAnimations();
    EXPECT_TRUE(payHasFocus()) << "after the refusal";

    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    ASSERT_TRUE(printedResult("success"));
    finishAnimations();
    EXPECT_TRUE(payHasFocus()) << "after the payment";
    host.press(Qt::Key_Return);
    customer.acceptSchedule();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 4));

    // The shop went in mid-purchase: started again, it offers the check, which then pays. The button that had the
    // focus as the purchase began has gone by its end.
    openShop(shop::sampleOrder());
    const auto* check = host.widget()->findChild<QPushButton*>(checkPayment);
    ASSERT_TRUE(check && check->hasFocus());
    host.press(Qt::Key_Return);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.waitForText(L10n::orderPaidTitle());
    // The shop hears the result while the sheet still slides away.
    host.click(L10n::returnToPartner());
    ASSERT_TRUE(printedResult("success"));
    finishAnimations();
    pay = paymentButtonIn(host.widget());
    EXPECT_TRUE(payHasFocus()) << "after the check that paid";
}

// What the shop says follows the SDK's result: a closed bank page is no refused payment, but one with the bank, whose
// result may still come. As the sheet just shown, the shop tells that the bank may yet decline it, and that the order
// is then to be paid again; it never says that paying again is not needed.
TEST_F(ShopTest, AClosedBankPageIsAwaitedAsTheSdkToldIt)
{
    openShopAndPay(shop::sampleOrder());
    customer.payWithNewCard(cards::challengeV2);
    customer.closeChallenge();
    customer.waitForText(L10n::withTheBankTitle());
    ASSERT_TRUE(host.shows("Оплатить заказ заново можно, когда банк ответит"));
    customer.returnToShop(L10n::withTheBankTitle());
    ASSERT_TRUE(printedResult("pending"));
    EXPECT_EQ(status(), awaitingConfirmation);
    EXPECT_THAT(status().toStdString(),
                testing::AllOf(testing::HasSubstr("когда банк ответит"), testing::HasSubstr("оплатить заново"),
                               testing::Not(testing::HasSubstr("не нужно"))));
    host.saveScreen("shop-bank-page-closed");
    openShop(shop::sampleOrder());
    EXPECT_EQ(status(), awaitingConfirmation) << "as the shop started again reads it";
}

// A failure is all that the shop hears of a refused application, which tried no payment: its words name none.
TEST_F(ShopTest, ARefusedCustomerIsToldThatNothingWasBoughtAndNotOfAPayment)
{
    signIn(phones::rejected);
    openShop(shop::sampleOrder());
    host.click(payButton);
    customer.acceptSchedule();
    customer.fillScoringForm();
    customer.returnToShop("Не получится оплатить частями");
    ASSERT_TRUE(printedResult("failure"));
    EXPECT_EQ(status(), notBought);
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
    openShop(shop::sampleOrder());
    EXPECT_EQ(status(), notBought) << "as the shop started again reads it";
}

/// The shop as the window that `main()` shows, which goes as it closes, and a customer's hands in it.
class ShopAsWindowTest : public ShopTest {
protected:
    ~ShopAsWindowTest() override { delete m_window; }

    shop::ShopWindow* openShopWindow()
    {
        configuration.order = shop::sampleOrder();
        Parvelo::shared().configure(settings);
        m_window = new shop::ShopWindow(configuration, ordersFile());
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->resize(phoneSize);
        m_window->show();
        EXPECT_TRUE(waitUntil([this] { return m_window->windowHandle()->isExposed(); }));
        return m_window;
    }

    /// Return presses the button that has the focus, and the schedule opens on it.
    void startTheSchedule(const QString& text)
    {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] {
            const auto* pay = m_window->findChild<QWidget*>("schedulePay");
            return pay && pay->isVisible() && pay->isEnabled() && containsText(m_window, text);
        })) << "No schedule saying \""
            << text.toStdString() << '"';
    }

    /// The customer closes the app's only window with the title bar's ×, which the platform asks of the window, and
    /// the app's event loop runs to the app's end. False if the app does not end of itself.
    [[nodiscard]] bool closeTheWindowAndLetTheAppEnd()
    {
        host.widget()->hide();
        const auto showHost = qScopeGuard([this] { host.widget()->show(); });
        QTimer::singleShot(0, m_window, [this] { EXPECT_TRUE(m_window->windowHandle()->close()); });
        QTimer giveUp;
        giveUp.callOnTimeout([] { QApplication::exit(1); });
        giveUp.start(patience);
        return QApplication::exec() == 0 && !m_window;
    }

private:
    static bool containsText(const QWidget* window, const QString& text)
    {
        for (const auto* child : window->findChildren<QWidget*>())
            if (const auto* label = dynamic_cast<const ui::Label*>(child);
                label && label->isVisible() && label->text().contains(text))
                return true;
        return false;
    }

    QPointer<shop::ShopWindow> m_window;
};

// The window goes as it closes, before its coordinator, which then tells the shop how the purchase ended; the app
// ends after that.
TEST_F(ShopAsWindowTest, AWindowClosedInMidPurchaseHasItsResultPrintedAndKept)
{
    signIn(phones::scored);
    openShopWindow();
    startTheSchedule(L10n::textPaymentDate());
    ASSERT_TRUE(closeTheWindowAndLetTheAppEnd());
    EXPECT_TRUE(printed.view().ends_with("result: dismissed\n")) << "As the app ended: " << printed.view();

    openShop(shop::sampleOrder());
    EXPECT_EQ(status(), "Заказ ждёт вас в корзине.") << "as the shop started again reads it";
    EXPECT_NE(host.findText(payButton), nullptr);
}

// The schedule of the order that a killed start paid shows it paid; its window closed, the order is paid for the shop
// too, and the basket of the next start is a new order.
TEST_F(ShopAsWindowTest, AWindowClosedOverThePaidOrdersScheduleEndsThePurchasePaid)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    ASSERT_NO_FATAL_FAILURE(killAStartWhileItsChargeIsUnderWay());
    signIn(phones::scored);
    openShopWindow();
    startTheSchedule(L10n::textPaymentDatePaid());
    ASSERT_TRUE(closeTheWindowAndLetTheAppEnd());
    EXPECT_TRUE(printed.view().ends_with("result: success\n")) << "As the app ended: " << printed.view();
    expectSettled({"paid"}, 1);

    openShop(shop::sampleOrder());
    EXPECT_EQ(status(), "");
    EXPECT_NE(host.findText(payButton), nullptr);
    EXPECT_EQ(host.find(checkPayment), nullptr);
}

TEST_F(ShopTest, AMistakeInTheOrderIsPrinted)
{
    shop::Order order = shop::sampleOrder();
    order.items.pop_back();
    openShopAndPay(order);

    ASSERT_TRUE(waitFor([this] { return !printed.view().empty(); }));
    EXPECT_EQ(printed.view(), "unexpected event: haveSumDifference\n");
}

TEST_F(ShopTest, APurchaseLeftAndStartedAgainIsTheSameOrderUntilItIsPaid)
{
    openShopAndPay(shop::sampleOrder());
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("dismissed"));
    EXPECT_EQ(status(), "Заказ ждёт вас в корзине.");

    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::declined);
    customer.returnToShop(L10n::errorEacqTitle());
    ASSERT_TRUE(printedResult("failure"));
    EXPECT_EQ(status(), notBought);

    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    ASSERT_TRUE(printedResult("success"));
    expectSettled({"paid"}, 1);

    // The same basket bought once more is another order.
    host.click(payButton);
    customer.acceptSchedule();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 4));
    const QStringList ids = createdOrderIds();
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(ids.mid(1, 2), QStringList({ids[0], ids[0]}));
    EXPECT_NE(ids[3], ids[0]);
}

TEST_F(ShopTest, APendingPaymentIsNotOfferedAgainButAChangedBasketIs)
{
    signIn(phones::staysInPayment);
    shop::ShopWindow& window = openShop(shop::sampleOrder());
    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.waitOutPolling(L10n::orderPrepaidTitle());
    customer.returnToShop(L10n::orderPrepaidTitle());
    ASSERT_TRUE(printedResult("pending"));

    host.saveScreen("shop-pending");
    EXPECT_EQ(status(), awaitingConfirmation);
    EXPECT_EQ(host.findText(payButton), nullptr);
    expectSettled({"payment"}, 1);

    // Looking again is the same order, which the money already taken keeps from being paid again: its schedule looks
    // at the payment as it opens.
    host.click(checkPayment);
    customer.waitOutPolling(L10n::orderPrepaidTitle());
    customer.returnToShop(L10n::orderPrepaidTitle());
    ASSERT_TRUE(printedResult("pending"));
    EXPECT_EQ(status(), awaitingConfirmation);
    expectSettled({"payment"}, 1);

    window.setOrder(shop::sampleOrder());
    EXPECT_EQ(host.findText(payButton), nullptr) << "The same basket is still the same order";

    shop::Order changed = shop::sampleOrder();
    changed.amount -= changed.items.back().price * changed.items.back().quantity;
    changed.items.pop_back();
    window.setOrder(changed);
    EXPECT_EQ(status(), "");
    host.click(payButton);
    customer.acceptSchedule();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 3));
    const QStringList ids = createdOrderIds();
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_NE(ids[2], ids[0]);
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("dismissed"));

    // The basket of the pending order, put back together, is still that order.
    window.setOrder(shop::sampleOrder());
    EXPECT_EQ(status(), awaitingConfirmation);
    EXPECT_EQ(host.findText(payButton), nullptr);
}

TEST_F(ShopTest, APendingOrderStaysPendingThroughACheckLeftOrFailedAndARestart)
{
    signIn(phones::staysInPayment);
    openShop(shop::sampleOrder());
    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithNewCard(cards::approved);
    customer.waitOutPolling(L10n::orderPrepaidTitle());
    customer.returnToShop(L10n::orderPrepaidTitle());
    ASSERT_TRUE(printedResult("pending"));
    const auto expectPending = [this] {
        EXPECT_EQ(status(), awaitingConfirmation);
        EXPECT_EQ(host.findText(payButton), nullptr);
        EXPECT_NE(host.find(checkPayment), nullptr);
    };

    // The SDK's record still tells of the payment whose end the backend has not confirmed: a check left, or ended by
    // an error, is `pending` too.
    printed.str({});
    host.click(checkPayment);
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("pending"));
    expectPending();

    // The schedule reads the order of the earlier payment as it opens, and the tap asks again. The report of the look
    // that the check left may still read the order meanwhile.
    sandbox.script("backend", {.path = "/create", .status = 500, .times = SandboxScript::always});
    printed.str({});
    host.click(checkPayment);
    customer.acceptSchedule();
    customer.waitForText(L10n::errorTitle());
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("pending"));
    expectPending();
    sandbox.clearScripts("backend");

    openShop(shop::sampleOrder());
    host.saveScreen("shop-pending-started-again");
    expectPending();
    expectSettled({"payment"}, 1);

    // Return looks again. The report of the check that was left still runs, so the payment is under way; the schedule
    // tells so at the tap, which leaves the customer free to sign out first.
    host.press(Qt::Key_Return);
    customer.acceptSchedule();
    customer.waitOutPolling(L10n::orderPrepaidTitle());
}

TEST_F(ShopTest, NoPurchaseStartsForAnOrderThatTheShopCannotKeep)
{
    signIn(phones::scored);
    ASSERT_TRUE(QDir().mkpath(ordersFile())) << "A folder where the file would be";
    openShop(shop::sampleOrder());
    host.click(payButton);
    EXPECT_THAT(status().toStdString(), ::testing::StartsWith("Не получилось сохранить заказ"));
    EXPECT_EQ(host.topViewController(), host.rootViewController());

    ASSERT_TRUE(QDir(ordersFile()).removeRecursively());
    host.click(payButton);
    customer.acceptSchedule();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create"));
    QFile kept(ordersFile());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains(createdOrderIds().at(0).toUtf8()));
}

TEST_F(ShopTest, NoPurchaseStartsWhileTheOrdersOfBeforeCannotBeReadAndTheirFileIsKept)
{
    signIn(phones::scored);
    QFile damaged(ordersFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"orders": [{"order": {"id": "pending-order", "amount": "12)");
    damaged.close();
    openShop(shop::sampleOrder());
    host.click(payButton);
    EXPECT_THAT(status().toStdString(), ::testing::StartsWith("Не получилось прочитать сохранённые заказы"));
    EXPECT_EQ(host.topViewController(), host.rootViewController());
    EXPECT_TRUE(sandbox.requests("backend", "/create").empty());

    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), R"({"orders": [{"order": {"id": "pending-order", "amount": "12)")
        << "What is left of the orders is for someone to mend";
}

TEST_F(ShopTest, AShopKilledAfterItsChargeWentOffersTheCheckOfTheSameOrderWhenStartedAgain)
{
    // The last purchase of the basket failed, which the book keeps.
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    openShopAndPay(shop::sampleOrder());
    customer.payWithNewCard(cards::declined);
    customer.returnToShop(L10n::errorEacqTitle());
    ASSERT_TRUE(printedResult("failure"));
    delete host.widget()->findChild<shop::ShopWindow*>();

    // The same basket, paid again by another start of the app.
    ASSERT_NO_FATAL_FAILURE(killAStartWhileItsChargeIsUnderWay());

    // The customer is signed in anew, since the keyring of the second start went with it.
    signIn(phones::scored);
    openShop(shop::sampleOrder());
    host.saveScreen("shop-interrupted-started-again");
    EXPECT_EQ(status(), "Покупка прервалась. Проверьте оплату, прежде чем платить снова.");
    EXPECT_EQ(host.findText(payButton), nullptr);
    host.click(checkPayment);
    leaveThePaidSchedule();
    ASSERT_TRUE(printedResult("success"));
    expectSettled({"paid"}, 1);
    const QStringList ids = createdOrderIds();
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(ids.count(ids[0]), 3);
}

// The check of the order that a killed start was paying is left while the schedule asks the acquirer about that
// payment: the shop hears `pending`, and offers only another check, not a payment of the basket.
TEST_F(ShopTest, ACheckLeftWhileTheAcquirerIsAskedKeepsTheOrderAwaited)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    // The backend hears of the charge only from the look's report.
    sandbox.setSwitch("acquiring", "notification", "late");
    ASSERT_NO_FATAL_FAILURE(killAStartWhileItsChargeIsUnderWay());
    signIn(phones::scored);
    openShop(shop::sampleOrder());

    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .held = true});
    const std::size_t looks = sandbox.requests("acquiring", "/GetState").size();
    printed.str({});
    host.click(checkPayment);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/GetState", looks + 1));
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("pending"));
    finishAnimations();
    host.saveScreen("shop-check-left-during-the-look");
    EXPECT_EQ(status(), awaitingConfirmation);
    EXPECT_EQ(host.findText(payButton), nullptr);
    EXPECT_NE(host.find(checkPayment), nullptr);

    // The look, left to its end, reports the money.
    sandbox.release("acquiring");
    ASSERT_TRUE(waitFor([this] { return orderStages() == QStringList{"paid"}; }));
    EXPECT_EQ(charges(), 1);
}

TEST_F(ShopTest, APaymentLeftBeforeItTookMoneyIsPendingAndCanBePaidOnceTheShopLooksAgain)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    sandbox.script("acquiring", {.path = "/Init", .held = true});
    signIn(phones::scored);
    openShop(shop::sampleOrder());
    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithSavedCard();
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Init"));
    customer.tap("navigationRight");
    customer.tap(L10n::alertPaymentInProgressClose());
    sandbox.release("acquiring");
    ASSERT_TRUE(printedResult("pending"));
    EXPECT_EQ(status(), awaitingConfirmation);
    EXPECT_EQ(host.findText(payButton), nullptr);
    expectSettled({"payment"}, 0);

    host.click(checkPayment);
    customer.acceptSchedule();
    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());
    ASSERT_TRUE(printedResult("success"));
    expectSettled({"paid"}, 1);
    const QStringList ids = createdOrderIds();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_NE(host.findText(payButton), nullptr);
    EXPECT_EQ(host.find(checkPayment), nullptr);
}

TEST_F(ShopTest, APaymentThatSettlesAfterTheSheetWasClosedIsShownPaidWhenTheShopLooksAgain)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    sandbox.setSwitch("acquiring", "notification", "late");
    sandbox.script("acquiring", {.path = "/Charge", .held = true});
    signIn(phones::scored);
    openShop(shop::sampleOrder());
    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithSavedCard();
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Charge"));
    customer.tap("navigationRight");
    customer.tap(L10n::alertPaymentInProgressClose());
    ASSERT_TRUE(printedResult("pending"));
    sandbox.release("acquiring");
    expectSettled({"payment"}, 1);
    sandbox.call("acquiring", "deliver_notifications");

    // The schedule reads the order of the earlier payment as it opens, and shows it paid.
    host.click(checkPayment);
    leaveThePaidSchedule();
    ASSERT_TRUE(printedResult("success"));
    expectSettled({"paid"}, 1);
}

TEST_F(ShopTest, ABasketChangedAndChangedBackIsTheSameOrder)
{
    signIn(phones::scored);
    shop::ShopWindow& window = openShop(shop::sampleOrder());
    host.click(payButton);
    customer.acceptSchedule();
    customer.tap("navigationRight");
    ASSERT_TRUE(printedResult("dismissed"));

    shop::Order changed = shop::sampleOrder();
    changed.items.back().quantity = 1;
    changed.amount -= changed.items.back().price;
    window.setOrder(changed);
    window.setOrder(shop::sampleOrder());
    EXPECT_EQ(status(), "Заказ ждёт вас в корзине.");
    host.click(payButton);
    customer.acceptSchedule();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 2));
    const QStringList ids = createdOrderIds();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[1], ids[0]);
}

TEST_F(ShopTest, ALongBasketScrollsAtAPhonesSizeAndIsPaidFor)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    signIn(phones::scored);
    const shop::Order order = longBasket();
    openShop(order);

    auto* basket = host.find<QListView>("basket");
    ASSERT_NE(basket, nullptr);
    host.click(basket);
    host.press(Qt::Key_End);
    const QRect lastLine = basket->visualRect(basket->model()->index(9'999, 0));
    EXPECT_TRUE(basket->viewport()->rect().contains(lastLine)) << "The last line is out of sight";
    host.saveScreen("shop-long-basket");
    EXPECT_EQ(host.widget()->size(), phoneSize);

    host.click(payButton);
    customer.acceptSchedule();
    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());
    ASSERT_TRUE(printedResult("success"));
    expectSettled({"paid"}, 1);
    EXPECT_EQ(sandbox.requests("backend", "/create").at(0).json().value("order")["items"].toArray().size(), 10'000);
}

TEST(OrderBookTest, WhatItKeepsIsReadBackWholeByTheNextStart)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("shop/orders.json");
    shop::Order kept = shop::readOrder(SHOP_ORDER_FILE).value();
    kept.id = "order-a";
    kept.prepaidAmount = *Decimal::parse("0.01");
    kept.items.front().sku = "KF-4299";
    shop::Order paid = shop::sampleOrder();
    paid.id = "order-b";
    {
        shop::OrderBook book(file);
        book.add(kept);
        book.add(paid);
        book.setLastResult("order-a", pending);
        book.remove("order-b");
        EXPECT_TRUE(book.isSaved());
    }

    shop::OrderBook book(file);
    const shop::OpenOrder* found = book.findBasket(shop::readOrder(SHOP_ORDER_FILE).value());
    EXPECT_EQ(found, nullptr) << "The prepaid amount and the article number make another basket";
    found = book.findBasket(kept);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->order.id, "order-a");
    EXPECT_EQ(found->order.amount, *Decimal::parse("7479.90"));
    EXPECT_EQ(found->lastResult, pending);
    EXPECT_EQ(book.find("order-b"), nullptr);
    EXPECT_EQ(book.findBasket(paid), nullptr);
}

TEST(OrderBookTest, AFileThatIsNoBookIsNeitherTakenForAnEmptyOneNorWrittenOver)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("orders.json");
    {
        shop::OrderBook missing(file);
        EXPECT_TRUE(missing.isRead()) << "No file is a book without orders";
    }
    for (const QByteArray& content : {QByteArray(), QByteArray("not json"), QByteArray(R"({"orders": {}})"),
                                      QByteArray(R"({"orders": [{"order": {"id": "a", "amount": "x"}}]})"),
                                      QByteArray(R"({"orders": [{"order": {"amount": "1"}}]})")}) {
        SCOPED_TRACE(content.toStdString());
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(content);
        written.close();
        shop::OrderBook book(file);
        EXPECT_FALSE(book.isRead());
        book.add(shop::sampleOrder());
        EXPECT_FALSE(book.isSaved());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), content);
        written.close();
    }
}

TEST(BasketLineTest, ANameTooLongForTheWidthGoesOnInTheLinesBelow)
{
    const QFontMetrics metrics{QFont("Inter", 17)};
    const QString line = QString::fromUtf16(u"Свеча «Кедр и дым»\u00A0×\u00A02");
    const int whole = metrics.horizontalAdvance(line);
    const int oneLine = metrics.boundingRect(line).height();
    for (const int width : {whole + 40, whole + 1}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(shop::nameHeight(metrics, line, width), oneLine);
    }
    EXPECT_GE(shop::nameHeight(metrics, line, whole - 1), 2 * metrics.lineSpacing());
    EXPECT_GE(shop::nameHeight(metrics, line, metrics.horizontalAdvance("Свеча")), 4 * metrics.lineSpacing())
        << "a word a line";
}

/// A state of the shop's check button, and the fill inside its outline.
struct ButtonStateCase {
    const char* name;
    bool isFocused;
    bool isDown;
    QColor fill;
    QSize size = phoneSize;
};

class ShopButtonLookTest : public ::testing::TestWithParam<ButtonStateCase> {};

// The shop's style draws every state itself: a state that it leaves out is drawn by the platform's style, whose
// default-button frame, focus rectangle or gradient would show through. The button is drawn on the windows style, which
// has all three.
TEST_P(ShopButtonLookTest, TheCheckButtonIsDrawnInTheShopsStyleInEveryState)
{
    const QTemporaryDir folder;
    shop::Order order = shop::sampleOrder();
    order.id = "pending-order";
    {
        shop::OrderBook book(folder.filePath("orders.json"));
        book.add(order);
        book.setLastResult(order.id, pending);
    }
    const std::unique_ptr<QStyle> platformStyle(QStyleFactory::create("windows"));
    shop::ShopWindow window({.partner = {.id = "warm-home"}, .order = order, .customer = {.id = "c"}},
                            folder.filePath("orders.json"));
    auto* check = window.findChild<QPushButton*>(checkPayment);
    ASSERT_NE(check, nullptr);
    check->setStyle(platformStyle.get());
    window.resize(GetParam().size);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    if (!GetParam().isFocused)
        window.findChild<QListView*>("basket")->setFocus();
    check->setDown(GetParam().isDown);
    runMainLoop();
    ASSERT_EQ(check->hasFocus(), GetParam().isFocused);
    ASSERT_TRUE(check->isDefault() || !GetParam().isFocused) << "A focused auto-default button is the default one";

    const QImage image = window.grab(QRect(check->mapTo(&window, QPoint()), check->size())).toImage();
    const int ringWidth = GetParam().isFocused ? 3 : 2;
    const int middle = image.height() / 2;
    // Inside the outline and clear of the text and the rounded corners: a row under the top edge, and the left end
    // of the middle row.
    for (int x = 20; x < image.width() - 20; ++x)
        for (int y = ringWidth; y < ringWidth + 4; ++y)
            ASSERT_EQ(image.pixelColor(x, y).name(), GetParam().fill.name()) << x << ", " << y;
    for (int x = ringWidth; x < 40; ++x)
        ASSERT_EQ(image.pixelColor(x, middle).name(), GetParam().fill.name()) << x << ", " << middle;
    // The focus is an outline a pixel heavier.
    EXPECT_EQ(image.pixelColor(image.width() / 2, ringWidth - 1).name(), "#2b2622");
    saveScreenOf(&window, QString("shop-check-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    , ShopButtonLookTest,
    ::testing::Values(ButtonStateCase{"idle", false, false, QColor("#FAF6F0")},
                      ButtonStateCase{"focused", true, false, QColor("#FAF6F0")},
                      ButtonStateCase{"pressed", false, true, QColor("#F0E6D8")},
                      ButtonStateCase{"focusedPressed", true, true, QColor("#F0E6D8")},
                      ButtonStateCase{"focusedAtTheNarrowestPhone", true, false, QColor("#FAF6F0"), {320, 568}}),
    [](const auto& info) { return std::string(info.param.name); });

/// The shop as the top-level window that `main()` shows.
struct WindowCase {
    const char* name;
    shop::Order (*order)();
    QSize size;
    const char* screen;
    bool wrapsFirstLine;
};

class ShopWindowSizeTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ShopWindowSizeTest, TheWindowKeepsItsSizeAndTheButtonIsInSight)
{
    const QTemporaryDir folder;
    shop::ShopWindow window({.partner = {.id = "warm-home"}, .order = GetParam().order(), .customer = {.id = "c"}},
                            folder.filePath("orders.json"));
    window.resize(GetParam().size);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }));
    runMainLoop();

    EXPECT_EQ(window.size(), GetParam().size);
    // Without a meta-object of its own, findChild<ParveloPaymentButton*> would take any widget.
    const QWidget* button = nullptr;
    for (auto* child : window.findChildren<QWidget*>())
        if (dynamic_cast<ParveloPaymentButton*>(child))
            button = child;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())));
    // The lines stand one under another, each as tall as its name needs.
    const auto* basket = window.findChild<QListView*>("basket");
    ASSERT_NE(basket, nullptr);
    const auto lineRect = [basket](int row) { return basket->visualRect(basket->model()->index(row, 0)); };
    for (int row = 1; row < std::min(basket->model()->rowCount(), 50); ++row)
        EXPECT_EQ(lineRect(row).top(), lineRect(row - 1).bottom() + 1) << row;
    if (GetParam().wrapsFirstLine) {
        EXPECT_GE(lineRect(0).height(), 2 * basket->fontMetrics().lineSpacing())
            << "«Плед из шерсти мериноса × 1» takes two lines";
    }
    saveScreenOf(&window, QString("shop-window-") + GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    , ShopWindowSizeTest,
    ::testing::Values(
        WindowCase{"SampleBasketAtTheNarrowestPhone", shop::sampleOrder, {320, 568}, "sample-narrowest", true},
        WindowCase{"SampleBasketAtAPhone", shop::sampleOrder, phoneSize, "sample-phone", true},
        WindowCase{"LongBasketAtAPhone", longBasket, phoneSize, "long-phone", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace parvelo::test
