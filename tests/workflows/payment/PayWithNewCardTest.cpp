/*
 * Fills in cards on the new-card screen and follows what comes of them: the words under the field,
 * the state of the pay button, the coordinator's result and the requests that the sandbox has
 * seen. Some tests type through the host window, where it matters how the focus moves between
 * number, date and security code; others set a whole card with `payWith` and tap the button. Where
 * a payment is meant to go through, the result and the count of charges are read together, since a
 * success alone would not reveal a second charge.
 */
#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/BNPLCardField.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/PayWithNewCardCoordinator.h"
#include "tests/support/ReaderView.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include "platform/ui/controls/Label.h"

#include <QAccessible>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

class PayWithNewCardTest : public PaymentFixture {
protected:
    using CardOutcome = PayWithNewCardCoordinatorResult;

    Results<PayWithNewCardCoordinator> open(const OrderStatus& order)
    {
        return start(std::make_shared<PayWithNewCardCoordinator>(di(), order));
    }

    // Looks the field up at each call and dereferences it, so the card screen has to be open.
    [[nodiscard]] BNPLCardField& field() { return *host.find<BNPLCardField>("cardField"); }

    /// The words under the card, where it says what is wrong with it.
    [[nodiscard]] const ui::Label* cardWords() { return field().parentWidget()->findChild<ui::Label*>("cardError"); }

    /// What a reader hears as the part's description.
    [[nodiscard]] static QString heard(const ui::TextField& part)
    {
        // Qt asks for a non-const object, hence the cast; the part is only read.
        return QAccessible::queryAccessibleInterface(const_cast<ui::TextField*>(&part))->text(QAccessible::Description);
    }

    // Puts the whole card in at once, past the typing and its moves of focus. The default date
    // counts as valid in these tests, while 01/20 counts as past.
    void payWith(const QString& number, const QString& date = "12/25")
    {
        field().setCard(number, date, "123");
        tap("payWithNewCardButton");
    }
};

TEST_F(PayWithNewCardTest, ADoubleClickPaysTheLowestPartOnce)
{
    OrderStatus order = payableOrder();
    auto& parts = order.orderStatusResponse.paymentInfo;
    // The part at index 2 gets a sum of its own and is then rotated to the front: four parts would
    // stand as 2, 3, 0, 1. The screen must still offer 3 122,50 and not 1,00, so taking simply the
    // first in the list would be noticed.
    parts[2].amountStr = "1.00";
    std::ranges::rotate(parts, parts.begin() + 2);
    const auto results = open(order);
    EXPECT_TRUE(host.shows("Оплатить 3 122,50 ₽"));
    host.saveScreen("new-card-empty");

    host.type(cards::approved);
    finishAnimations();
    tap("Далее");
    // Date and code are typed in one go: 1225 fills the date, and the focus has to move on by
    // itself for 123 to land in the security code.
    host.type("1225123");
    host.saveScreen("new-card-filled");
    auto* button = host.find<CTAButtonView>("payWithNewCardButton");
    // The second tap is made straight on the control, with no wait after the click, so it comes
    // before the first payment has been seen to end.
    host.click(button);
    button->tap();

    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    tap(L10n::returnToPartner());
    EXPECT_EQ(resultOf(results), CardOutcome::paymentSuccess);
    EXPECT_EQ(events("Payment_Schedule_Pay_Button").size(), 1U);
    EXPECT_EQ(charges(), 1);

    const QJsonObject init = onlyInit();
    // The amount is sent in kopecks: 3122.50 roubles times 100.
    EXPECT_EQ(init["Amount"], 312250);
    EXPECT_EQ(init["Recurrent"], "Y");
    EXPECT_FALSE(init.contains("Token"));
    EXPECT_EQ(init["DATA"]["connection_type"], "mobile_sdk");
    EXPECT_EQ(init["DATA"]["sdk_version"], "2.19.0");
    // A missing key reads as undefined, so this tells an entry that was left out from one that is
    // merely empty.
    EXPECT_TRUE(init["DATA"]["Language"].isUndefined());

    const QJsonObject payments = sandbox.state("acquiring")["payments"].toObject();
    ASSERT_EQ(payments.size(), 1);
    // The card as the sandbox's acquirer has read it; the date travels without its slash.
    EXPECT_EQ(payments.begin()->toObject()["cardText"], "PAN=2200000000000004;ExpDate=1225;CVV=123");
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

TEST_F(PayWithNewCardTest, KeyboardAloneTypesTheCardAndPaysWithEnterAfterTheSecurityCode)
{
    const auto results = open(payableOrder());
    host.type(cards::approved);
    host.press(Qt::Key_Tab);
    host.type("1225");
    host.press(Qt::Key_Return);
    finishAnimations();
    // With the security code still empty, Return pays nothing and the card screen stays open.
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
    EXPECT_TRUE(host.shows(L10n::payCard()));

    host.type("123");
    // Qt gives the keypad's key as `Key_Enter` and the main one as `Key_Return`; both have to
    // work.
    host.press(Qt::Key_Enter);
    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    tap(L10n::returnToPartner());
    EXPECT_EQ(resultOf(results), CardOutcome::paymentSuccess);
    EXPECT_EQ(charges(), 1);
}

TEST_F(PayWithNewCardTest, ThePayButtonIsGreyedUntilTheCardIsWholeAndOnlyWhatWasLeftWrongTurnsRed)
{
    const auto results = open(payableOrder());
    auto* button = host.find<CTAButtonView>("payWithNewCardButton");
    const design::BRMCardFieldInputView& input = field().cardInputView();
    const ui::Color invalid = field().config().invalidTextColor;
    // Lists the parts whose text has the invalid colour at the moment of the call, named by their
    // placeholders, always in the order number, date, code.
    const auto redParts = [&] {
        QStringList red;
        const std::initializer_list<const ui::TextField*> parts{&input.numberTextField(), &input.dateTextField(),
                                                                &input.cvcTextField()};
        for (const ui::TextField* part : parts)
            if (part->textColor() == invalid)
                red.append(part->placeholder());
        return red;
    };
    EXPECT_FALSE(button->isEnabled());
    host.saveScreen("new-card-unavailable");
    // Neither the key nor a click may start a payment while the button is disabled, and the
    // attempt itself must not turn the untouched parts red.
    host.press(Qt::Key_Return);
    host.click(button);
    finishAnimations();
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
    EXPECT_EQ(redParts(), QStringList());

    host.type(cards::approved);
    host.press(Qt::Key_Tab);
    finishAnimations();
    ASSERT_TRUE(input.dateTextField().isFirstResponder());
    EXPECT_EQ(redParts(), QStringList()) << "Nothing has been typed there yet";
    host.saveScreen("new-card-details-untouched");

    // A date left unfinished turns red as the customer moves on, and back to black once it is whole.
    host.type("1");
    host.press(Qt::Key_Tab);
    EXPECT_EQ(redParts(), QStringList{"ММ/ГГ"});
    host.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Going back finds the lone 1 still there, so it is deleted before the whole date is typed.
    host.press(Qt::Key_Backspace);
    host.type("1225");
    EXPECT_EQ(redParts(), QStringList());
    // The date is whole now, but the security code is still missing.
    EXPECT_FALSE(button->isEnabled());

    host.type("123");
    EXPECT_TRUE(button->isEnabled());
    host.press(Qt::Key_Return);
    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    tap(L10n::returnToPartner());
    EXPECT_EQ(resultOf(results), CardOutcome::paymentSuccess);
    EXPECT_EQ(charges(), 1);
}

/// Counts the paint events that a widget gets.
class PaintCount : public QObject {
public:
    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

TEST_F(PayWithNewCardTest, ADigitRepaintsThePayButtonOnlyWhenItsStateChanges)
{
    const auto results = open(payableOrder());
    auto* button = host.find<CTAButtonView>("payWithNewCardButton");
    // The opening animations have to end first, or their repaints would be counted with those that
    // the digits cause.
    finishAnimations();
    PaintCount count;
    button->installEventFilter(&count);

    // Half of the 16 digits cannot make the card whole, so the button stays disabled and has no
    // reason to repaint.
    host.type(QString(cards::approved).left(8));
    finishAnimations();
    EXPECT_EQ(count.paints, 0);

    host.type(QString(cards::approved).mid(8));
    host.press(Qt::Key_Tab);
    host.type("1225123");
    finishAnimations();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_GT(count.paints, 0);
}

TEST_F(PayWithNewCardTest, AnInvalidCardStartsNothing)
{
    const auto results = open(payableOrder());

    // A month that does not exist, a past date and a wrong check digit. In the last number the
    // first 2 is doubled to 4, and 4 + 2 + 5 = 11 is no multiple of 10; the approved card ends in
    // 4 and gives 10.
    for (const auto& [number, date] :
         {std::pair{cards::approved, "13/30"}, {cards::approved, "01/20"}, {"2200000000000005", "12/25"}}) {
        payWith(number, date);
        ASSERT_TRUE(host.shows(L10n::payCard())) << number << ' ' << date;
    }
    tap(L10n::commonClose());

    EXPECT_EQ(resultOf(results), std::nullopt);
    // Asked after all three attempts and the closing of the screen, so a request from any of them
    // would show.
    EXPECT_TRUE(sandbox.requests("backend", "/resume").empty());
}

// A reader walks the card screen as it shows, from the top: its title first, then the field, then the pay button.
TEST_F(PayWithNewCardTest, AReaderMeetsTheTitleBeforeTheFieldAndThePayButton)
{
    open(payableOrder());
    finishAnimations();
    const std::vector<ReaderNode> nodes = readerView(host.widget()->window());
    // Gives the size of the list when nothing matches. That is why only `pay` is compared with the
    // size: if title < card < pay holds as well, all three have been found.
    const auto indexOf = [&nodes](const std::function<bool(const ReaderNode&)>& matches) {
        return std::ranges::find_if(nodes, matches) - nodes.begin();
    };
    const auto title = indexOf([](const ReaderNode& node) { return node.name == L10n::payCard(); });
    const auto card = indexOf([this](const ReaderNode& node) {
        // The field's inner parts may have nodes of their own, so the first node that is the field
        // or lies within it counts as the card.
        return node.widget && (node.widget == &field() || field().isAncestorOf(node.widget));
    });
    const auto pay = indexOf(
        [](const ReaderNode& node) { return node.widget && node.widget->objectName() == "payWithNewCardButton"; });
    ASSERT_LT(pay, std::ssize(nodes)) << describe(nodes).toStdString();
    EXPECT_LT(title, card) << describe(nodes).toStdString();
    EXPECT_LT(card, pay) << describe(nodes).toStdString();
}

TEST_F(PayWithNewCardTest, WhatIsWrongWithTheCardIsSaidUnderItAndToAReader)
{
    open(payableOrder());
    const design::BRMCardFieldInputView& input = field().cardInputView();
    const auto* words = cardWords();
    ASSERT_NE(words, nullptr);
    struct Case {
        QString number;
        QString date;
        const ui::TextField* part;
        QString message;
    };
    // An empty date marks the case where the number itself is wrong. The other two need a good
    // number first, so that only the date is left to complain about: 1328 has month 13, 0120 is
    // past.
    for (const auto& [number, date, part, message] : std::vector<Case>{
             {"2200000000000005", "", &input.numberTextField(), "Проверьте номер карты"},
             {cards::approved, "1328", &input.dateTextField(), "Месяц в сроке действия — от 01 до 12"},
             {cards::approved, "0120", &input.dateTextField(), "Срок действия карты истёк"},
         }) {
        // Clears what the last round left behind, and the next line puts the focus back for
        // typing.
        field().setCard({}, {}, {});
        field().becomeFirstResponder();
        host.type(number);
        if (!date.isEmpty()) {
            host.press(Qt::Key_Tab);
            host.type(date);
        }
        finishAnimations();
        EXPECT_TRUE(words->isVisible()) << message.toStdString();
        EXPECT_EQ(words->text(), message);
        EXPECT_EQ(heard(*part), message);
        host.saveScreen("new-card-error-" + QString(date.isEmpty() ? "number" : date));

        // The key goes to the part that has the focus, so the wrong part must have kept it for the
        // correction to work.
        host.press(Qt::Key_Backspace);
        finishAnimations();
        EXPECT_FALSE(words->isVisible()) << "the words go as the customer corrects " << message.toStdString();
        // With the complaint gone, the date's description falls back to its format hint, while the
        // number's is empty again.
        EXPECT_EQ(heard(*part), part == &input.dateTextField() ? "ММ/ГГ" : "");
    }
}

// As a form's fields do, a part that is only partly typed says nothing until the customer leaves it, by Tab or by a
// click on another part; then its words stand under the card and are the part's description.
TEST_F(PayWithNewCardTest, AnUnfinishedPartIsNamedAsItIsLeftAndNotWhileItIsTyped)
{
    // A narrow, low window, in which the checks at the end of each round show that the words
    // neither leave the window nor run into the pay button.
    host.resize({320, 568});
    open(payableOrder());
    const design::BRMCardFieldInputView& input = field().cardInputView();
    const auto* words = cardWords();
    ASSERT_NE(words, nullptr);
    struct Case {
        QString number;
        QString date;
        bool byClick;
        QString message;
    };
    for (const auto& [number, date, byClick, message] : std::vector<Case>{
             {"22000000", "", false, "Проверьте номер карты"},
             {cards::approved, "1", false, "Введите срок действия полностью"},
             {cards::approved, "1", true, "Введите срок действия полностью"},
         }) {
        SCOPED_TRACE(number.toStdString() + " " + date.toStdString() + (byClick ? " click" : " Tab"));
        // The part that is typed last and then left: the number where the case has no date,
        // otherwise the date.
        const ui::TextField& part = date.isEmpty() ? input.numberTextField() : input.dateTextField();
        field().setCard({}, {}, {});
        field().becomeFirstResponder();
        host.type(number);
        if (!date.isEmpty()) {
            host.press(Qt::Key_Tab);
            host.type(date);
        }
        finishAnimations();
        // Looked at before the part is left, as the words must not come while the customer is
        // still typing.
        EXPECT_FALSE(words->isVisible());
        if (byClick) {
            // Leaves the date backwards, to the number, where Tab leaves it forwards.
            host.click("CardInputViewNumberTextFieldAccessibility");
        } else {
            host.press(Qt::Key_Tab);
        }
        finishAnimations();
        EXPECT_FALSE(part.isFirstResponder());
        EXPECT_TRUE(words->isVisible());
        EXPECT_EQ(words->text(), message);
        EXPECT_EQ(heard(part), message);
        EXPECT_TRUE(host.widget()->rect().contains(host.frameOf(words)));
        EXPECT_LT(host.frameOf(words).bottom(), host.frameOf(host.find("payWithNewCardButton")).top());
        host.saveScreen(
            QString("new-card-left-%1-%2").arg(date.isEmpty() ? "number" : "date", byClick ? "click" : "tab"));
    }
}

TEST_F(PayWithNewCardTest, APastDatePassesUnlessThePartnerAsksForTheCheck)
{
    // The switch lifts only the check for past dates: month 13 is still refused below, while 01/20
    // goes on to a payment.
    overrideConfig({{"isExpDateValidationAvailable", false}});
    open(payableOrder());

    payWith(cards::approved, "13/30");
    ASSERT_TRUE(host.shows(L10n::payCard()));
    payWith(cards::approved, "01/20");
    EXPECT_TRUE(waitForText(L10n::orderPaidTitle()));
}

TEST_F(PayWithNewCardTest, AnUnreadableAmountIsNeitherShownNorChargedAndTheScreenStays)
{
    OrderStatus order = payableOrder();
    // This is how a sum is written for the customer, with a space and a comma, and not how an
    // amount arrives, as in 1.00; so it cannot be read as one.
    order.orderStatusResponse.paymentInfo.front().amountStr = "3 122,50";
    const auto results = open(order);
    EXPECT_TRUE(host.shows(L10n::pay()));
    // No currency sign at all means that no sum, not even a wrong one, stands on the button.
    EXPECT_FALSE(host.shows("₽"));

    payWith(cards::approved);
    ASSERT_TRUE(waitForText(L10n::errorTitle()));
    tap(L10n::commonClose());
    ASSERT_TRUE(host.shows(L10n::payCard()));

    // The second try shows that the error has left the screen usable, and that it still charges
    // nothing.
    payWith(cards::approved);
    ASSERT_TRUE(waitForText(L10n::errorTitle()));
    EXPECT_TRUE(results->empty());
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

TEST_F(PayWithNewCardTest, WithNoOtherMethodADeclinedCustomerReturnsToTheFilledField)
{
    const auto results = open(payableOrder());
    payWith(cards::noMoney);
    ASSERT_TRUE(waitForText(L10n::errorNoMoneyTitle()));
    tap(L10n::errorChoosePaymentMethod());

    ASSERT_TRUE(waitForText(L10n::payCard()));
    // With no saved card there is no other method to change to, so the coordinator keeps running
    // and brings back its own field instead of ending.
    EXPECT_TRUE(results->empty());
    EXPECT_EQ(field().cardInfo().plainNumber(), cards::noMoney);

    payWith(cards::approved);
    EXPECT_TRUE(waitForText(L10n::orderPaidTitle()));
    // The declined attempt is not counted as a charge, only the approved one.
    EXPECT_EQ(charges(), 1);
}

TEST_F(PayWithNewCardTest, WithASavedCardTheChangeOfMethodIsPassedOn)
{
    // Saved before the screen opens. This is what sets the test apart from the one above: the same
    // tap now ends the coordinator, and its caller has to offer the methods.
    saveCard(cards::approved);
    const auto results = open(payableOrder());
    payWith(cards::noMoney);
    ASSERT_TRUE(waitForText(L10n::errorNoMoneyTitle()));
    tap(L10n::errorChoosePaymentMethod());

    EXPECT_EQ(resultOf(results), CardOutcome::changePaymentMethodRequested);
}

TEST_F(PayWithNewCardTest, LeavingARunningPaymentIsPending)
{
    // The answer to this request is held and not released in the test, so the payment is still
    // running when the customer leaves.
    sandbox.script("acquiring", {.path = "v2/Init", .held = true});
    const auto results = open(payableOrder());
    payWith(cards::approved);
    tap("navigationRight");
    tap(L10n::alertPaymentInProgressClose());

    // Nobody has learned yet how the payment ended, so the result is neither a success nor a
    // failure.
    EXPECT_EQ(resultOf(results), CardOutcome::paymentPending);
}

} // namespace

} // namespace parvelo::test
