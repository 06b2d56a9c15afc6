#include "ParveloSDK/Theme/CardFieldPreset.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "platform/ui/text/TextField.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"
#include "tests/support/flow/WebPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using namespace std::chrono_literals;

constexpr char formField[] = "SmartFieldsContainer";
constexpr char numberField[] = "CardInputViewNumberTextFieldAccessibility";
constexpr char expiryField[] = "CardInputViewDateTextFieldAccessibility";
constexpr int repeatsAfterTheCondition = 10;

/// Purchases of a customer without a mouse: every key goes to the window, and the focus decides what takes it.
class KeyboardPurchaseTest : public PurchaseFixture {
protected:
    /// The object names around the focus, for a failure to show.
    [[nodiscard]] static std::string focusChain()
    {
        QStringList names;
        for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty())
                names.append(widget->objectName());
        }
        return names.isEmpty() ? "no focus" : names.join(" < ").toStdString();
    }

    /// Whether the focus is in the widget with this object name, or in the one that shows this text.
    [[nodiscard]] bool focusIsIn(const QString& nameOrText) const
    {
        const QWidget* labelled = host.findText(nameOrText);
        for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            if (widget->objectName() == nameOrText || (labelled && widget == labelled))
                return true;
        }
        return false;
    }

    void tabTo(const QString& nameOrText)
    {
        for (int presses = 0; presses < 20 && !focusIsIn(nameOrText); ++presses)
            host.press(Qt::Key_Tab);
        ASSERT_TRUE(focusIsIn(nameOrText)) << focusChain();
    }

    /// The focus ring around the focused widget is whole: none of its sides is cut off by the window's edges, each is
    /// drawn along most of its length, and it stays clear of the window's sides as the screen's other controls do.
    void expectWholeFocusRing()
    {
        finishAnimations();
        const QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QImage shown = host.widget()->grab().toImage();
        const QRect band = host.frameOf(focused) & host.widget()->rect();
        const auto isRing = [&](int x, int y) {
            const QColor pixel = shown.pixelColor(x, y);
            return pixel.blue() > 200 && pixel.red() < 60 && pixel.green() > 90 && pixel.green() < 150;
        };
        QRect ring;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                if (isRing(x, y))
                    ring |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(ring.isEmpty()) << "no ring around " << focusChain();
        const auto drawnAlong = [&](int from, int to, const std::function<bool(int)>& isDrawnAt) {
            int drawn = 0;
            for (int at = from; at <= to; ++at)
                drawn += isDrawnAt(at) ? 1 : 0;
            return 2 * drawn > to - from;
        };
        const int sideMargin = 16;
        EXPECT_GE(ring.left(), sideMargin) << "the ring reaches the window's left edge";
        EXPECT_LE(ring.right(), host.widget()->width() - 1 - sideMargin) << "the ring reaches the right edge";
        EXPECT_TRUE(drawnAlong(ring.top(), ring.bottom(), [&](int y) { return isRing(ring.left(), y); }));
        EXPECT_TRUE(drawnAlong(ring.top(), ring.bottom(), [&](int y) { return isRing(ring.right(), y); }));
        EXPECT_TRUE(drawnAlong(ring.left(), ring.right(), [&](int x) { return isRing(x, ring.top()); }));
        EXPECT_TRUE(drawnAlong(ring.left(), ring.right(), [&](int x) { return isRing(x, ring.bottom()); }));
    }

    /// Without a turn of the main loop between the presses.
    void pressAtOnce(Qt::Key key, int times)
    {
        for (int press = 0; press < times; ++press)
            QTest::keyClick(host.widget()->windowHandle(), key);
    }

    void holdReturn()
    {
        waitOutPauseOnShow(QApplication::focusWidget());
        QWindow* window = host.widget()->windowHandle();
        QTest::simulateEvent(window, true, Qt::Key_Return, {}, QString(), false);
        for (int repeat = 0; repeat < 5; ++repeat)
            QTest::simulateEvent(window, true, Qt::Key_Return, {}, QString(), true);
        QTest::keyRelease(window, Qt::Key_Return);
    }

    /// Holds Return down as a keyboard does, repeating it while the flow goes on, until the condition holds and for a
    /// few repeats more.
    void holdReturnUntil(const std::function<bool()>& condition)
    {
        waitOutPauseOnShow(QApplication::focusWidget());
        QWindow* window = host.widget()->windowHandle();
        QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", false);
        int repeatsLeft = repeatsAfterTheCondition;
        const bool isMet = waitUntil([&] {
            finishAnimations();
            QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", true);
            return (repeatsLeft < repeatsAfterTheCondition || condition()) && --repeatsLeft == 0;
        });
        QTest::simulateEvent(window, false, Qt::Key_Return, {}, "\r", false);
        finishAnimations();
        ASSERT_TRUE(isMet) << "Held in vain";
    }

    void openPhoneScreen()
    {
        startPurchase();
        customer.waitForText(L10n::textPaymentDate());
        finishAnimations();
        host.press(Qt::Key_Return);
        customer.waitForText(L10n::authTitle());
        finishAnimations();
        ASSERT_TRUE(focusIsIn(formField)) << focusChain();
    }

    void typeSmsCode()
    {
        WebPage(host).waitForFocusIn("#code");
        host.type("1111");
        host.press(Qt::Key_Return);
    }

    /// Up to the e-mail, which is left to type.
    void typeNameAndBirthDate(const QString& lastName = "Соколова")
    {
        customer.waitFor("the form", [this] { return host.find("scoringDone") != nullptr; });
        finishAnimations();
        for (const QString& text : {lastName, QString("Мария"), QString(), QString("07111991")}) {
            host.type(text);
            host.press(Qt::Key_Return);
            finishAnimations();
        }
    }

    void openCardScreen()
    {
        customer.waitForPaymentStep();
        finishAnimations();
        ASSERT_TRUE(focusIsIn(numberField)) << focusChain();
    }
};

TEST_F(KeyboardPurchaseTest, NewCustomerBuysWithTabReturnAndTheArrowsAlone)
{
    openPhoneScreen();
    host.type(phones::newCustomer.right(10));
    host.press(Qt::Key_Return);
    typeSmsCode();

    typeNameAndBirthDate();
    host.type("maria@");
    customer.waitFor("the addresses", [this] {
        time.advance(100ms);
        return host.findText("maria@example.org") != nullptr;
    });
    host.press(Qt::Key_Down);
    host.press(Qt::Key_Down);
    host.saveScreen("keyboard-purchase-address-marked");
    host.press(Qt::Key_Return);
    finishAnimations();
    host.press(Qt::Key_Return);

    openCardScreen();
    host.type(cards::approved);
    // The number could still go on, so Return moves on from it.
    host.press(Qt::Key_Return);
    ASSERT_TRUE(focusIsIn(expiryField)) << focusChain();
    host.type("1239123");
    holdReturn();
    pressAtOnce(Qt::Key_Return, 2);
    customer.waitForText(L10n::orderPaidTitle());
    host.resize({568, 320});
    tabTo(L10n::returnToPartner());
    host.saveScreen("keyboard-purchase-paid-smallest");
    expectWholeFocusRing();
    host.press(Qt::Key_Return);

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    const auto fills = sandbox.requests("backend", "/fill");
    ASSERT_EQ(fills.size(), 2U);
    EXPECT_EQ(fills[0].json().value("values")["contact"]["email"], "maria@example.org");
}

TEST_F(KeyboardPurchaseTest, ReturnWhileAStepWaitsForItsAnswerSendsNothingMore)
{
    openPhoneScreen();
    sandbox.script("backend", {.path = "/register_link", .held = true});
    host.type(phones::newCustomer.right(10));
    pressAtOnce(Qt::Key_Return, 3);
    holdReturn();
    time.advance(1s);
    runMainLoop();
    sandbox.release("backend");
    sandbox.clearScripts("backend");
    typeSmsCode();
    EXPECT_EQ(sandbox.requests("backend", "/register_link").size(), 1U);

    typeNameAndBirthDate();
    sandbox.script("backend", {.path = "/fill", .held = true});
    host.type("maria@example.com");
    pressAtOnce(Qt::Key_Return, 3);
    holdReturn();
    time.advance(300ms);
    runMainLoop();
    pressAtOnce(Qt::Key_Enter, 2);
    sandbox.release("backend");
    sandbox.clearScripts("backend");

    openCardScreen();
    EXPECT_EQ(sandbox.requests("backend", "/fill").size(), 1U);
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .held = true});
    host.type(cards::approved);
    host.press(Qt::Key_Tab);
    host.type("1239123");
    pressAtOnce(Qt::Key_Enter, 2);
    time.advance(500ms);
    runMainLoop();
    pressAtOnce(Qt::Key_Return, 3);
    host.press(Qt::Key_Escape);
    pressAtOnce(Qt::Key_Return, 3);
    sandbox.release("acquiring");
    customer.waitForText(L10n::orderPaidTitle());
    host.press(Qt::Key_Escape);

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(sandbox.requests("backend", "/fill").size(), 2U);
}

TEST_F(KeyboardPurchaseTest, ReturnOnAnInvalidFormSendsNothingAndGoesBackToTheFirstFault)
{
    openPhoneScreen();
    host.type(phones::newCustomer.right(10));
    host.press(Qt::Key_Return);
    typeSmsCode();
    typeNameAndBirthDate("Sokolova");
    host.type("maria@example");
    customer.waitFor("the addresses", [this] {
        time.advance(100ms);
        return host.findText("maria@example.org") != nullptr;
    });
    // The first Return takes the addresses away from over the consent and, as the form cannot be sent, goes on to
    // the button, which refuses it.
    host.press(Qt::Key_Return);
    finishAnimations();

    // The surname is typed where the form begins, above the first name.
    const QWidget* input = QApplication::focusWidget();
    ASSERT_TRUE(input && focusIsIn(formField)) << focusChain();
    EXPECT_LT(host.frameOf(input).bottom(), host.frameOf(host.findText("Имя")).top());
    EXPECT_TRUE(sandbox.requests("backend", "/fill").empty());
}

// A customer with a saved card who typed a new one, which the bank declined, is asked again how to pay: the new card's
// way is offered first, and Return leads back to the card screen, never to a payment with the other card.
TEST_F(KeyboardPurchaseTest, TheChoiceAfterATypedCardFailedOffersTheTypedCardFirst)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    reachPaymentStep();
    customer.payWithNewCard(cards::noMoney);
    customer.tap(L10n::errorChoosePaymentMethod());
    customer.waitFor("the choice of a method", [this] { return host.find("paymentMethodsPopover") != nullptr; });
    finishAnimations();
    host.saveScreen("choice-after-typed-card");
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && focused->isAncestorOf(host.findText(L10n::newCard()))) << focusChain();

    host.press(Qt::Key_Return);
    customer.waitFor("the card screen", [this] { return host.find(numberField) != nullptr; });
    finishAnimations();
    EXPECT_EQ(charges(), 0);
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

TEST_F(KeyboardPurchaseTest, SavedCardIsPaidOnceWithAHeldReturnInTheSmallestWindow)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    host.resize({320, 568});
    reachPaymentStep();
    finishAnimations();
    tabTo("payWithSavedCardButton");
    holdReturn();
    pressAtOnce(Qt::Key_Return, 2);
    host.resize({568, 320});
    customer.waitForText(L10n::orderPaidTitle());
    tabTo(L10n::returnToPartner());
    host.press(Qt::Key_Space);

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

TEST_F(KeyboardPurchaseTest, ReturnHeldDownOnTheResultDoesNotActInTheHostOnceThePurchaseHasGone)
{
    auto* hostField = new QLineEdit(host.widget());
    hostField->show();
    hostField->setFocus();
    int hostReturns = 0;
    QObject::connect(hostField, &QLineEdit::returnPressed, [&hostReturns] { ++hostReturns; });
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    reachPaymentStep();
    finishAnimations();
    host.press(Qt::Key_Return);
    customer.waitForText(L10n::orderPaidTitle());
    // The partner's store is the main button here.
    tabTo(L10n::returnToPartner());
    holdReturnUntil([this] { return host.topViewController() == host.rootViewController(); });

    EXPECT_EQ(waitForResult(), success);
    ASSERT_TRUE(hostField->hasFocus()) << focusChain();
    EXPECT_EQ(hostReturns, 0);
    host.press(Qt::Key_Return);
    EXPECT_EQ(hostReturns, 1);
    expectSettled({"paid"}, 1);
}

TEST_F(KeyboardPurchaseTest, ReturnDownWhenTheHostTakesThePurchaseAwayDoesNotActInTheHost)
{
    auto* hostField = new QLineEdit(host.widget());
    hostField->show();
    hostField->setFocus();
    int hostReturns = 0;
    QObject::connect(hostField, &QLineEdit::returnPressed, [&hostReturns] { ++hostReturns; });
    startPurchase();
    customer.waitForText(L10n::textPaymentDate());
    finishAnimations();
    QWindow* window = host.widget()->windowHandle();
    // The press works «Продолжить», so the flow leaves once the sign-in it opens has come in.
    QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", false);
    coordinator.reset();
    runMainLoop();
    finishAnimations();
    ASSERT_EQ(host.topViewController(), host.rootViewController());
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", true);
    QTest::simulateEvent(window, false, Qt::Key_Return, {}, "\r", false);
    ASSERT_TRUE(hostField->hasFocus()) << focusChain();
    EXPECT_EQ(hostReturns, 0);

    // The next purchase takes the keyboard as the first did.
    openPhoneScreen();
    EXPECT_EQ(hostReturns, 0);
}

TEST_F(KeyboardPurchaseTest, HeldReturnActsOnlyOnTheScreenWhereItWasPressed)
{
    openPhoneScreen();
    host.type(phones::newCustomer.right(10));
    host.press(Qt::Key_Return);
    WebPage(host).waitForFocusIn("#code");
    host.type("1111");
    const auto expectNoFieldInError = [this] {
        int shownFields = 0;
        for (const QWidget* widget : host.topViewController()->view()->findChildren<QWidget*>()) {
            const auto* field = dynamic_cast<const fields::SFTextInputView*>(widget);
            if (field && field->isVisible()) {
                ++shownFields;
                EXPECT_NE(field->state(), fields::TextSmartFieldViewState::error)
                    << field->titleView().text().toStdString();
            }
        }
        EXPECT_GT(shownFields, 0);
        EXPECT_TRUE(sandbox.requests("backend", "/fill").empty());
    };
    holdReturnUntil([this] { return host.find("scoringDone") != nullptr; });
    host.saveScreen("keyboard-held-return-form");
    expectNoFieldInError();

    // Held down after the surname, it moves on once, as a press does, and does not run through the form to "Готово".
    host.type("Соколова");
    holdReturnUntil([] { return true; });
    expectNoFieldInError();
    for (const QString& text : {QString("Мария"), QString(), QString("07111991")}) {
        host.type(text);
        host.press(Qt::Key_Return);
        finishAnimations();
    }
    // The address is picked from the suggestions, whose first Return would only take them away.
    host.type("maria@");
    customer.waitFor("the addresses", [this] {
        time.advance(100ms);
        return host.findText("maria@example.org") != nullptr;
    });
    host.press(Qt::Key_Down);
    host.press(Qt::Key_Return);
    finishAnimations();
    holdReturnUntil([this] {
        time.advance(100ms);
        return host.find(numberField) != nullptr;
    });
    host.saveScreen("keyboard-held-return-card");
    ASSERT_TRUE(focusIsIn(numberField)) << focusChain();
    EXPECT_EQ(host.find<ui::TextField>(numberField)->textColor(), CardFieldPreset::parvelo().textColor);
    EXPECT_EQ(sandbox.requests("backend", "/fill").size(), 1U);
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

} // namespace
} // namespace parvelo::test
