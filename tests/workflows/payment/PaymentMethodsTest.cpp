/*
 * Tests how a customer picks a payment method: open() starts the coordinator for an order, taps
 * and keys drive the popover, and chosen() unpacks the one result it ends with. Saved cards come
 * from the backend, stored before the order is created, or are put straight into the order's card
 * list. A fake wallet stands in for the current one; whether it is available has to be set before
 * the popover opens, and the test itself cancels or authorises what the popover asks of it.
 */
#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/PaymentMethodsNavigationController.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/MaskedNumber.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsCoordinator.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ImageView.h"
#include "tests/support/FakeWallet.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include <QAccessible>
#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using namespace payment_method_result;

class PaymentMethodsTest : public PaymentFixture {
protected:
    Results<PaymentMethodsCoordinator> open(const OrderStatus& order)
    {
        return start(std::make_shared<PaymentMethodsCoordinator>(di(), order),
                     std::make_shared<PaymentMethodsNavigationController>());
    }

    // Waits through resultOf, which also checks that there is just one result. A result without a
    // value and one of another alternative both give nullopt, so the caller's own assertion on the
    // choice fails.
    template <class Choice>
    [[nodiscard]] std::optional<Choice> chosen(const Results<PaymentMethodsCoordinator>& results)
    {
        const auto result = resultOf(results);
        const Choice* choice = result ? std::get_if<Choice>(&*result) : nullptr;
        return choice ? std::optional(*choice) : std::nullopt;
    }

    /// Ticked as the customer sees it, which a screen reader hears of the row, one of a choice, too.
    [[nodiscard]] bool isTicked(const QString& row) const
    {
        // The text has to be on screen already. If its parent is no Control, the cast to a
        // reference throws, so a text outside a row fails the test and does not pass for an
        // unticked row.
        auto& control = dynamic_cast<ui::Control&>(*host.findText(row)->parentWidget());
        const QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&control);
        EXPECT_EQ(reader->role(), QAccessible::RadioButton) << row.toStdString();
        EXPECT_EQ(reader->state().checked, control.isSelected()) << row.toStdString();
        return control.isSelected();
    }

    /// Waits for that many pictures in the popover, counting the store's, the ticks and the arrows.
    [[nodiscard]] bool waitForPictures(int count)
    {
        return waitFor([&] {
            // A picture counts once its image has a size, so views still waiting for theirs are
            // left out. The count is a lower bound: more pictures than asked for also satisfy it.
            return count <= std::ranges::count_if(host.find("paymentMethodsPopover")->findChildren<QWidget*>(),
                                                  [](QWidget* view) {
                                                      const auto* picture = dynamic_cast<ui::ImageView*>(view);
                                                      return picture && !picture->image().size().isEmpty();
                                                  });
        });
    }

    // The order of these two members matters: the fake has to exist before it is handed to the
    // override, and on destruction the override goes first.
    std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
    Subscription walletOverride = Wallet::current().scopedOverride(wallet);
};

TEST(MaskedNumberTest, NamesTheSystemAndTheLastDigits)
{
    // With no number only the system's name is left, without a star. With no system the general
    // word for a card takes its place, and a number of three digits is shown whole.
    EXPECT_EQ(maskedNumber({.pan = "411111******1111", .paymentSystem = BRKPaymentSystem::visa}), "VISA *1111");
    EXPECT_EQ(maskedNumber({.paymentSystem = BRKPaymentSystem::mir}), "МИР");
    EXPECT_EQ(maskedNumber({.pan = "123"}), "Карта *123");
}

TEST_F(PaymentMethodsTest, TheChosenCardIsChargedByItsRebillIdForTheLowestPart)
{
    wallet->isAvailable = true;
    saveCard(cards::approved);
    saveCard("4111111111111111");
    OrderStatus order = payableOrder();
    // The third part gets another sum and is rotated to the front, so four parts a, b, c, d would
    // become c, d, a, b. The sum due must stay 3 122,50 ₽, so neither the first place in the list
    // nor the smallest amount may decide which part is paid.
    auto& parts = order.orderStatusResponse.paymentInfo;
    parts[2].amountStr = "1.00";
    std::ranges::rotate(parts, parts.begin() + 2);

    const auto results = open(order);
    EXPECT_TRUE(host.shows("3 122,50 ₽"));
    // An available wallet is ticked from the start, even with cards saved, and the button for
    // paying by card is absent until a card is ticked.
    EXPECT_TRUE(isTicked("Apple Pay"));
    EXPECT_FALSE(host.find("payWithSavedCardButton"));

    tap("VISA *1111");
    EXPECT_TRUE(isTicked("VISA *1111"));
    EXPECT_FALSE(isTicked("Apple Pay"));
    EXPECT_FALSE(host.find("applePayButton"));
    // The new-card row leads on to another step and is not one of the choice, so a reader must
    // hear a button here, not a radio button.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(host.findText(L10n::newCard())->parentWidget())->role(),
              QAccessible::Button);
    EXPECT_TRUE(waitForPictures(7));
    host.saveScreen("payment-methods");

    tap("payWithSavedCardButton");
    const auto choice = chosen<PayWithExistingCardRequested>(results);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->card.paymentSystem, BRKPaymentSystem::visa);
    EXPECT_EQ(events("Payment_Schedule_Pay_Button").at(0)["Pay_type"], "Card");

    // The choice is carried into a payment to show that its rebill id is what the acquirer
    // receives. Amounts go out in kopecks: 3 122,50 ₽ is 312250.
    const acquiring::payment_source::ParentPayment source{choice->card.rebillId};
    start(std::make_shared<PaymentProgressCoordinator>(di(), order, BRMAPayMethod::card, source));
    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_EQ(onlyInit()["Amount"], 312250);
    EXPECT_FALSE(onlyInit().contains("Recurrent"));
    EXPECT_EQ(sandbox.requests("acquiring", "v2/Charge").at(0).json()["RebillId"].toVariant().toString(),
              choice->card.rebillId);
    EXPECT_EQ(charges(), 1);
}

TEST_F(PaymentMethodsTest, PicturesThatCannotBeLoadedLeaveNoBlanks)
{
    const QString nowhere = sandbox.url("configuration", "/icons/nowhere/");
    sandbox.setSwitch("configuration", "overrides",
                      QJsonObject{{"storeIconUrl", nowhere + "Store.png"}, {"sdkCardIconsIOS", nowhere}});
    saveCard(cards::approved);
    const auto results = open(payableOrder());
    ASSERT_TRUE(waitForText("МИР *0004"));

    // Shown blank as long as they load, and then hidden with the disc that holds the store's.
    EXPECT_TRUE(waitFor([this] { return !host.find("storeImage") && !host.find("storeDisc"); }));
    const QWidget* card = host.findText("МИР *0004");
    EXPECT_TRUE(waitFor([&] { return host.frameOf(card).left() == host.frameOf(card->parentWidget()).left(); }))
        << "the card's name takes the place of its logo";
    host.saveScreen("payment-methods-without-pictures");
}

TEST_F(PaymentMethodsTest, ArrowKeysMoveThroughTheMethodsAsInAListAndReturnPicks)
{
    wallet->isAvailable = true;
    saveCard("4111111111111111");
    const auto results = open(payableOrder());
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : "";
    };
    // The limit of eight presses keeps a focus chain that misses the row from looping forever; the
    // assertion after the loop then reports it.
    for (int tab = 0; tab < 8 && focused() != "Apple Pay"; ++tab) {
        host.press(Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), "Apple Pay");

    // The focus does not wrap: Up on the first row and Down on the last leave it where it is. The
    // walk ends on the VISA row, which Return ticks without closing the popover.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Up, QString("Apple Pay")},
                                        {Qt::Key_Down, "VISA *1111"},
                                        {Qt::Key_Down, L10n::newCard()},
                                        {Qt::Key_Down, L10n::newCard()},
                                        {Qt::Key_Up, "VISA *1111"}}) {
        host.press(key);
        EXPECT_EQ(focused(), expected);
    }
    host.press(Qt::Key_Return);
    EXPECT_TRUE(isTicked("VISA *1111"));
    EXPECT_FALSE(isTicked("Apple Pay"));
    EXPECT_TRUE(results->empty());
}

TEST_F(PaymentMethodsTest, TheListGrowsToItsLimitAndThenScrolls)
{
    OrderStatus order = payableOrder();

    // The new-card row counts too, so 6 rows take 5 saved cards. The height stays at 412 from 7
    // rows to 12, which shows the limit. Each pass ends its popover with a choice before the next
    // one opens.
    for (const auto& [rows, height] : {std::pair{6, 368}, {7, 412}, {12, 412}}) {
        order.cards.resize(static_cast<std::size_t>(rows - 1), {.id = "1", .rebillId = "1"});
        const auto results = open(order);
        EXPECT_EQ(host.find("paymentMethodsList")->height(), height);
        // QRect's bottom() is the last line inside the frame, one less than top plus height, hence
        // the 1. The button has to end 24 above the screen's lower edge however long the list is.
        EXPECT_EQ(host.frameOf(host.find("payWithSavedCardButton")).bottom() + 1, phoneSize.height() - 24);

        tap(L10n::newCard());
        EXPECT_TRUE(chosen<PayWithNewCardRequested>(results));
    }
}

TEST_F(PaymentMethodsTest, InALowWindowTheListGivesWayToThePayButton)
{
    OrderStatus order = payableOrder();
    order.cards.resize(8, {.id = "1", .rebillId = "1"});
    // Nine rows would take the list to its limit of 412, which leaves too little of 520 for the
    // rest. The list has to shrink, or the popover's top would leave the window.
    host.resize({390, 520});
    const auto results = open(order);

    EXPECT_GE(host.frameOf(host.find("paymentMethodsPopover")).top(), 0);
    tap("payWithSavedCardButton");
    EXPECT_TRUE(chosen<PayWithExistingCardRequested>(results));
}

TEST_F(PaymentMethodsTest, ATapOutsideClosesAndNothingActsDuringTheSlideOut)
{
    saveCard(cards::approved);
    const auto results = open(payableOrder());

    // This point lies within the popover's frame but beside its disc, so a tap on it must not
    // close anything. Finishing the animations before the check gives a slide-out begun by mistake
    // the time to deliver its result.
    const QPoint besideTheDisc = host.frameOf(host.find("paymentMethodsPopover")).topLeft() + QPoint(20, 10);
    host.clickAt(besideTheDisc);
    finishAnimations();
    EXPECT_TRUE(results->empty());

    // The button has been seen, and takes a click at once, but for the slide.
    waitOutPauseOnShow(host.find("payWithSavedCardButton"));
    host.clickAt({20, 20});
    // host.click is used because tap would first play the slide to its end. The click falls into
    // the slide, so the result that follows must be Closed and not the card.
    host.click("payWithSavedCardButton");
    EXPECT_TRUE(results->empty());
    EXPECT_TRUE(chosen<Closed>(results));
}

TEST_F(PaymentMethodsTest, ACancelledWalletLeavesThePopoverAndAnAuthorisedOneEndsIt)
{
    wallet->isAvailable = true;
    const auto results = open(payableOrder());
    EXPECT_FALSE(host.find("paymentMethodsList"));
    EXPECT_TRUE(host.find("addNewCardButton"));
    EXPECT_TRUE(waitForPictures(1));
    host.saveScreen("payment-methods-wallet");

    tap("applePayButton");
    wallet->cancel();
    finishAnimations();
    EXPECT_TRUE(results->empty());

    tap("applePayButton");
    wallet->authorize("token");
    const auto choice = chosen<PayWithApplePayRequested>(results);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->paymentData, "token");
    // Both requests are counted, the cancelled one too, and each carries the full sum due.
    EXPECT_EQ(wallet->amounts, std::vector(2, Decimal::fromKopecks(312250)));
}

TEST_F(PaymentMethodsTest, OnlyTheButtonsReportHowTheCustomerPays)
{
    wallet->isAvailable = true;
    saveCard(cards::approved);
    OrderStatus order = payableOrder();

    // Three rounds try the list's new-card row, the wallet's button and the new-card button. The
    // row gives the same result as the button but sends no event, so three choices leave two pay
    // types.
    auto results = open(order);
    tap(L10n::newCard());
    EXPECT_TRUE(chosen<PayWithNewCardRequested>(results));

    order.cards.clear();
    results = open(order);
    tap("applePayButton");
    wallet->authorize("token");
    EXPECT_TRUE(chosen<PayWithApplePayRequested>(results));

    results = open(order);
    tap("addNewCardButton");
    EXPECT_TRUE(chosen<PayWithNewCardRequested>(results));

    QStringList payTypes;
    for (const QJsonObject& event : eventsBeforeNow("Payment_Schedule_Pay_Button")) {
        payTypes.append(event["Pay_type"].toString());
    }
    EXPECT_EQ(payTypes, QStringList({"AP", "New_card"}));
}

TEST_F(PaymentMethodsTest, ReturnRightAfterThePopoverAppearsWorksItsMainButton)
{
    OrderStatus order = payableOrder();
    order.cards.resize(1, {.id = "1", .rebillId = "1"});
    // As a click, a key takes effect on a popover at rest.
    auto results = open(order);
    finishAnimations();
    host.press(Qt::Key_Return);
    EXPECT_TRUE(chosen<PayWithExistingCardRequested>(results));

    // Without a saved card the wallet's button is the main one, below that of a new card.
    wallet->isAvailable = true;
    order.cards.clear();
    results = open(order);
    finishAnimations();
    ASSERT_TRUE(host.find("addNewCardButton"));
    host.press(Qt::Key_Return);
    // Return must have asked the wallet exactly once before the test authorises; without that
    // request there would be nothing to answer.
    ASSERT_EQ(wallet->amounts.size(), 1U);
    wallet->authorize("token");
    EXPECT_TRUE(chosen<PayWithApplePayRequested>(results));
}

TEST_F(PaymentMethodsTest, TheWalletIsNotAskedForAnUnknownAmount)
{
    wallet->isAvailable = true;
    OrderStatus order = payableOrder();
    order.orderStatusResponse.paymentInfo.clear();
    const auto results = open(order);
    EXPECT_FALSE(host.shows("₽"));

    // With no parts there is no sum to name, so the tap ends the popover with the wallet as the
    // choice, and the wallet itself is never asked.
    tap("applePayButton");
    EXPECT_TRUE(chosen<PayWithApplePayRequested>(results));
    EXPECT_TRUE(wallet->amounts.empty());
}

} // namespace

} // namespace parvelo::test
