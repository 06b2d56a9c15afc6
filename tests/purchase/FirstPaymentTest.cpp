#include "ParveloSDK/Records/PaymentRecord.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"
#include "platform/ui/screens/ContainerView.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/FakeWallet.h"
#include "tests/support/Sight.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"
#include "tests/support/flow/WebPage.h"

#include <QHash>
#include <QPointer>
#include <chrono>
#include <gmock/gmock.h>
#include <utility>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

class FirstPaymentTest : public PurchaseFixture {
protected:
    void saveCard(const QString& number)
    {
        sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", number}});
    }

    void expectPaidOnce()
    {
        customer.returnToShop(L10n::orderPaidTitle());
        EXPECT_EQ(waitForResult(), success);
        expectSettled({"paid"}, 1);
    }
};

TEST_F(FirstPaymentTest, WalletTokenPaysTheFirstPart)
{
    const auto wallet = std::make_shared<FakeWallet>();
    wallet->isAvailable = true;
    const auto installed = Wallet::current().scopedOverride(wallet);
    saveCard(cards::approved);
    reachPaymentStep();
    customer.payWithWallet();
    ASSERT_EQ(wallet->amounts, std::vector{Decimal::fromKopecks(312'250)});
    wallet->authorize("\xfb\xff wallet token");

    expectPaidOnce();
    const QJsonObject payment = sandbox.requests("acquiring", "/FinishAuthorize").at(0).json();
    EXPECT_EQ(payment["EncryptedPaymentData"], "+/8gd2FsbGV0IHRva2Vu");
    EXPECT_EQ(payment["Source"], "ApplePay");
    EXPECT_EQ(sandbox.requests("backend", "/fill").at(0).json().value("values")["payment"]["cardType"], "AP");
}

TEST_F(FirstPaymentTest, VersionOneChallengeIsPassedAtTheSecondTry)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV1);
    WebPage page(host);
    page.type("#code", "0000");
    customer.confirmCode();
    page.waitForElement("#error");
    EXPECT_EQ(charges(), 0);
    customer.passChallenge();

    expectPaidOnce();
    EXPECT_EQ(sandbox.requests("issuer", "/v1/challenge").size(), 1U);
}

TEST_F(FirstPaymentTest, ChallengeTakesTheCodeWithoutAClick)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2WithoutMethod);
    WebPage(host).waitForFocusIn("#code");
    host.type(cards::challengeCode);
    host.press(Qt::Key_Return);

    expectPaidOnce();
}

TEST_F(FirstPaymentTest, ClosedChallengeIsLeftWithTheBankAndEndsPending)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2);
    customer.closeChallenge();
    customer.returnToShop(L10n::withTheBankTitle());

    EXPECT_EQ(waitForResult(), pending);
    expectSettled({"payment"}, 0);
}

TEST_F(FirstPaymentTest, CardWithoutMoneyIsTypedOverWithAnother)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::noMoney);
    customer.waitForText(L10n::errorNoMoneyTitle());
    customer.tap(L10n::errorChoosePaymentMethod());
    customer.payWithNewCard(cards::approved);

    expectPaidOnce();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 2U);
}

TEST_F(FirstPaymentTest, SavedCardWithoutMoneyGivesWayToANewOneAndThatToTheChoiceAgain)
{
    saveCard(cards::noMoney);
    reachPaymentStep();
    customer.payWithSavedCard();
    customer.waitForText(L10n::errorNoMoneyTitle());
    customer.tap(L10n::errorChoosePaymentMethod());
    customer.payWithNewCard(cards::declined);
    customer.waitForText(L10n::errorEacqTitle());
    customer.tap(L10n::errorChoosePaymentMethod());
    customer.waitForText("МИР *0053");
    customer.payWithNewCard(cards::approved);

    expectPaidOnce();
}

TEST_F(FirstPaymentTest, PaymentSheetAfterTheChoiceOfACardAppearsWhole)
{
    saveCard(cards::approved);
    reachPaymentStep();
    sandbox.script("acquiring", {.path = "/Charge", .held = true});
    customer.waitFor("the saved card", [this] { return host.find("payWithSavedCardButton") != nullptr; });
    finishAnimations();
    host.click("payWithSavedCardButton");

    // Frame by frame, the caption of the sheet is either not shown yet or where it stays.
    constexpr auto frame = std::chrono::milliseconds(16);
    constexpr int frames = 60;
    QList<QRect> places;
    for (int step = 0; step < frames; ++step) {
        if (const QWidget* caption = host.findText(L10n::isPaying()))
            places.append(host.frameOf(caption));
        if (step == frames / 2)
            host.saveFrame("payment-sheet-appearing");
        time.advance(frame);
        runMainLoop();
    }
    ASSERT_FALSE(places.isEmpty());
    EXPECT_EQ(QSet(places.begin(), places.end()).size(), 1)
        << places.size() << " frames, first at " << places.front().y();

    sandbox.release("acquiring");
    expectPaidOnce();
}

// The paid sheet goes alone: no frame of its way out shows the paying spinner, its words or the header of its screen.
TEST_F(FirstPaymentTest, NoFrameAfterReturningToTheShopShowsThePayingScreen)
{
    reachPaymentStep();
    customer.payWithNewCard(cards::approved);
    customer.waitForText(L10n::orderPaidTitle());
    finishAnimations();
    QList<QPointer<QWidget>> paying;
    for (QWidget* widget : host.widget()->findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const ui::Label*>(widget);
        if (widget->objectName() == "paymentSpinner" || (label && label->text().contains(L10n::isPaying())))
            paying.append(widget);
    }
    ASSERT_EQ(paying.size(), 2) << "the spinner and its words, below the paid sheet";
    QWidget* payingScreen = paying.front();
    while (payingScreen && !dynamic_cast<ui::ContainerView*>(payingScreen))
        payingScreen = payingScreen->parentWidget();
    ASSERT_NE(payingScreen, nullptr);
    paying.append(payingScreen);

    host.click(L10n::returnToPartner());
    constexpr auto frame = std::chrono::milliseconds(8);
    int frames = 0;
    QHash<const QWidget*, bool> seen;
    for (; frames < 200 && (frames == 0 || host.rootViewController()->presentedViewController()); ++frames) {
        for (const QPointer<QWidget>& widget : std::as_const(paying)) {
            if (isSeen(widget) && !std::exchange(seen[widget], true))
                ADD_FAILURE() << "frame " << frames << " shows " << widget->metaObject()->className();
        }
        if (frames % 4 == 0)
            host.saveFrame(QString("return-to-shop-frame-%1").arg(frames, 2, 10, QChar('0')));
        time.advance(frame);
        runMainLoop();
    }
    EXPECT_GT(frames, 4) << "the sheet went without being seen to go";
    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 1);
}

// However the bank's page ends, it goes at once, not by a slide. Slid over the paying screen, which is as white as its
// bar, all that would show of the bar is its close button, a lone × travelling down over «Проводим платёж». Once the
// page has sent its result it shows nothing but a spinner on white, and closed by its × or by Escape it is the customer
// who has just asked it to go.
enum class PageEnd { result, closeButton };

class BankPageEndTest : public FirstPaymentTest, public ::testing::WithParamInterface<PageEnd> {};

TEST_P(BankPageEndTest, LeavesNoLoneCloseButtonOverThePayingScreen)
{
    const PageEnd end = GetParam();
    reachPaymentStep();
    customer.payWithNewCard(cards::challengeV2WithoutMethod);
    if (end == PageEnd::result)
        customer.enterChallengeCode();
    else
        WebPage(host).waitForElement("#code");
    QWidget* pageScreen = host.find("threeDSWebView");
    while (pageScreen && !dynamic_cast<ui::ContainerView*>(pageScreen))
        pageScreen = pageScreen->parentWidget();
    ASSERT_NE(pageScreen, nullptr);
    const QPointer<QWidget> close = pageScreen->findChild<QWidget*>("navigationRight");
    ASSERT_TRUE(close && isSeen(close));
    const QRect resting = host.frameOf(close);
    switch (end) {
    case PageEnd::result: customer.confirmCode(); break;
    case PageEnd::closeButton: host.click(close); break;
    }

    const QString endTitle = end == PageEnd::result ? L10n::orderPaidTitle() : L10n::withTheBankTitle();
    constexpr auto frame = std::chrono::milliseconds(8);
    std::vector<int> moved;
    for (int frames = 0; frames < 2000 && !host.shows(endTitle); ++frames) {
        EXPECT_TRUE(waitForQuietNetwork());
        if (close && isSeen(close) && host.frameOf(close) != resting) {
            moved.push_back(frames);
            if (moved.size() % 8 == 1)
                host.saveFrame(QString("bank-page-close-button-moved-%1").arg(moved.size(), 2, 10, QChar('0')));
        }
        time.advance(frame);
        runMainLoop();
    }
    EXPECT_THAT(moved, IsEmpty()) << "frames in which the close button is seen away from where it rests";
    if (end == PageEnd::result) {
        expectPaidOnce();
        return;
    }
    customer.returnToShop(L10n::withTheBankTitle());
    EXPECT_EQ(waitForResult(), pending);
}

INSTANTIATE_TEST_SUITE_P(Ends, BankPageEndTest, ::testing::Values(PageEnd::result, PageEnd::closeButton),
                         [](const auto& info) {
                             switch (info.param) {
                             case PageEnd::result: return "result";
                             case PageEnd::closeButton: return "closeButton";
                             }
                             return "";
                         });

enum class Way { choiceToCard, choiceToPaying, declineToChoice };

class WayBetweenPaymentScreensTest : public FirstPaymentTest, public ::testing::WithParamInterface<Way> {};

// A screen that the flow leaves for another by itself stays until that one has covered it: no frame of the way shows
// the schedule beneath as it is without a payment screen over it, however long the look at the order's earlier payment
// takes in between.
TEST_P(WayBetweenPaymentScreensTest, ShowsNoFrameOfTheSchedule)
{
    saveCard(cards::approved);
    reachPaymentStep();
    const QPointer<QWidget> schedule = host.find("schedulePay");
    ASSERT_TRUE(schedule);
    QString leave = L10n::errorChoosePaymentMethod();
    QString arrival = "paymentMethodsPopover";
    switch (GetParam()) {
    case Way::choiceToCard: leave = L10n::newCard(), arrival = "cardField"; break;
    case Way::choiceToPaying: leave = "payWithSavedCardButton", arrival = L10n::orderPaidTitle(); break;
    case Way::declineToChoice:
        customer.payWithNewCard(cards::noMoney);
        customer.waitForText(L10n::errorNoMoneyTitle());
        break;
    }
    finishAnimations();
    ASSERT_FALSE(isBare(schedule)) << "the schedule lies below the payment step";

    host.click(leave);
    constexpr int paymentWindowOfFrames = 8000;
    const QString name = QString("way-%1").arg(static_cast<int>(GetParam()));
    EXPECT_THAT(framesShowing(schedule, isBare, arrival, name, paymentWindowOfFrames), IsEmpty());
    finishAnimations();

    if (GetParam() == Way::choiceToCard)
        customer.payWithNewCard(cards::approved);
    else if (GetParam() != Way::choiceToPaying)
        customer.payWithSavedCard();
    expectPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(, WayBetweenPaymentScreensTest,
                         ::testing::Values(Way::choiceToCard, Way::choiceToPaying, Way::declineToChoice),
                         [](const auto& info) {
                             switch (info.param) {
                             case Way::choiceToCard: return "ChoiceToCard";
                             case Way::choiceToPaying: return "ChoiceToPaying";
                             case Way::declineToChoice: return "DeclineToChoice";
                             }
                             return "";
                         });

TEST_F(FirstPaymentTest, GivingUpAfterADeclineIsAFailure)
{
    const ConsoleMessages console;
    reachPaymentStep();
    customer.payWithNewCard(cards::declined);
    // The code is named as a code, as on every other error sheet.
    customer.waitForText(L10n::errorEacqText() + '\n' + L10n::commonErrorCode("PPP3-AF0-"));
    host.saveScreen("payment-declined");
    customer.returnToShop(L10n::errorEacqTitle());

    EXPECT_EQ(waitForResult(), failure);
    expectSettled({"payment"}, 0);
    // The acquirer's outcome is told in its words, as the want of money is.
    EXPECT_EQ(
        console.linesWith("error screen"),
        QStringList{"ParveloSDK: the customer is shown an error screen, error code PPP3-AF0-KE123002: "
                    "PaymentProgressPresenterError(paymentFailed) - AcquiringFacadeError(paymentControllerFailed) - "
                    "KorvoError(123002): Payment failed"});
}

class WrongChallengeCodesTest : public FirstPaymentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WrongChallengeCodesTest, AreToldAsTheBanksRefusalAndTheSameCardPaysAtTheNextTry)
{
    reachPaymentStep();
    customer.payWithNewCard(GetParam());
    for (int attempt = 1; attempt <= 3; ++attempt)
        customer.sendWrongChallengeCode();
    customer.waitForText(L10n::errorNotAuthenticatedText() + '\n' + L10n::commonErrorCode("PPP3-AF4-"));
    host.saveScreen(QString("payment-not-authenticated-") + GetParam());
    EXPECT_FALSE(host.shows(L10n::errorEacqText())) << "The card was right";
    EXPECT_EQ(charges(), 0);

    customer.tap(L10n::errorChoosePaymentMethod());
    customer.payWithNewCard(GetParam());
    customer.passChallenge();
    expectPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(, WrongChallengeCodesTest, ::testing::Values(cards::challengeV1, cards::challengeV2),
                         [](const auto& info) {
                             return info.param == cards::challengeV1 ? "VersionOne" : "VersionTwo";
                         });

/// A challenge that the customer comes back to late.
struct LateChallenge {
    std::string name;
    const char* card;
    /// How long the page has been open when the customer acts on it, on this machine's clock.
    Seconds open;
    /// The same on the acquirer's clock, which runs on with the real one as the customer acts.
    Seconds openAtTheAcquirer;
    /// Whether the customer then closes the page, or gives the right code on it.
    bool closes;
    /// The words of the sheet that follows.
    QString text;
};

class LateChallengeTest : public FirstPaymentTest, public ::testing::WithParamInterface<LateChallenge> {};

// The acquirer ends a challenge that nobody completed in time as REJECTED. Whether the customer then closes the page or
// gives the right code, the card was not at fault: the sheet says that the bank's time ran out and that nothing was
// taken. A bank that declines a payment in time is told as a decline, also when its answer is read just short of the
// time-out. Either way the host hears the decline's `failure`.
TEST_P(LateChallengeTest, IsToldAsTheBanksTimeRunningOutOnceItHas)
{
    const LateChallenge& late = GetParam();
    const ConsoleMessages console;
    reachPaymentStep();
    customer.payWithNewCard(late.card);
    WebPage(host).waitForElement("#code");
    time.advance(late.open);
    sandbox.call("acquiring", "pass_time", {{"seconds", static_cast<double>(late.openAtTheAcquirer.count())}});
    if (late.closes)
        customer.closeChallenge();
    else
        customer.passChallenge();

    customer.waitForText(late.text);
    host.saveScreen(QString::fromStdString("payment-late-challenge-" + late.name));
    EXPECT_EQ(charges(), 0);
    customer.returnToShop(L10n::errorEacqTitle());
    EXPECT_EQ(waitForResult(), failure);
    expectSettled({"payment"}, 0);
    EXPECT_EQ(console.linesWith("the purchase ended with failure: paymentFailed").size(), 1U)
        << console.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , LateChallengeTest,
    ::testing::Values(
        LateChallenge{"TimedOutThenClosed", cards::challengeV2, acquiring::challengeTimeout,
                      acquiring::challengeTimeout, true,
                      L10n::errorChallengeTimedOutText() + '\n' + L10n::commonErrorCode("PPP3-AF5-")},
        LateChallenge{"TimedOutThenAnswered", cards::challengeV1, acquiring::challengeTimeout,
                      acquiring::challengeTimeout, false,
                      L10n::errorChallengeTimedOutText() + '\n' + L10n::commonErrorCode("PPP3-AF5-")},
        // The acquirer's clock is kept well clear of the time-out, which it would otherwise pass as the code is typed.
        LateChallenge{"DeclinedJustShortOfTheTimeOut", cards::challengeV2ThenDeclined, acquiring::challengeTimeout - 1s,
                      acquiring::challengeTimeout - 1min, false,
                      L10n::errorEacqText() + '\n' + L10n::commonErrorCode("PPP3-AF0-KE123002")}),
    [](const auto& info) { return info.param.name; });

TEST_F(FirstPaymentTest, OrderThatStaysInPaymentIsPendingAfterOneCharge)
{
    reachPaymentStep(phones::staysInPayment);
    customer.payWithNewCard(cards::approved);
    customer.waitOutPolling(L10n::orderPrepaidTitle());
    customer.returnToShop(L10n::orderPrepaidTitle());

    EXPECT_EQ(waitForResult(), pending);
    expectSettled({"payment"}, 1);
}

TEST_F(FirstPaymentTest, ConfirmedCloseOfARunningPaymentIsPending)
{
    saveCard(cards::approved);
    reachPaymentStep();
    sandbox.script("acquiring", {.path = "/Charge", .held = true});
    customer.payWithSavedCard();
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/Charge"));
    customer.tap("navigationRight");
    customer.waitForText(L10n::alertPaymentInProgressTitle());
    customer.tap(L10n::alertPaymentInProgressClose());

    EXPECT_EQ(waitForResult(), pending);
    sandbox.release("acquiring");
    expectSettled({"payment"}, 1);
}

TEST_F(FirstPaymentTest, ChargeWhoseAnswerIsLostIsFoundByTheBackend)
{
    reachPaymentStep();
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .drop = Drop::midBody});
    customer.payWithNewCard(cards::approved);

    expectPaidOnce();
}

TEST_F(FirstPaymentTest, SuccessThatTheAcquirerCannotVouchForPaysNoOrder)
{
    reachPaymentStep();
    const QByteArray forgedAnswer = R"({"Success": true, "ErrorCode": "0", "TerminalKey": "terminal",
        "PaymentId": "700001", "OrderId": "order-1", "Amount": 312250, "Status": "CONFIRMED"})";
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .status = 200, .body = forgedAnswer});
    customer.payWithNewCard(cards::approved);
    customer.waitOutPolling(L10n::orderPrepaidTitle());
    customer.returnToShop(L10n::orderPrepaidTitle());

    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(orderStages(), QStringList{"payment"});
}

TEST_F(FirstPaymentTest, OrderFoundPaidWhileItsScoringIsFollowedIsASuccess)
{
    sandbox.setSwitch("backend", "scoringPolls", 100);
    signIn(phones::autofill);
    startPurchase();
    customer.acceptSchedule();
    customer.submitScoringForm();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/fill"));
    sandbox.call("backend", "set_stage", {{"app_id", "order-1"}, {"stage", "paid"}});
    customer.waitOutPolling(L10n::orderPaidTitle());
    customer.returnToShop(L10n::orderPaidTitle());

    EXPECT_EQ(waitForResult(), success);
    expectSettled({"paid"}, 0);
}

TEST_F(FirstPaymentTest, SignInRevokedBeforeThePaymentLeadsBackToThePhoneNumber)
{
    reachPaymentStep();
    sandbox.call("backend", "revoke_tokens");
    sandbox.call("sso", "revoke_refresh_tokens");
    customer.payWithNewCard(cards::approved);
    customer.waitForText(L10n::titlePaymentSchedule());
    customer.acceptSchedule();
    customer.waitForText(L10n::authTitle());

    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

} // namespace
} // namespace parvelo::test
