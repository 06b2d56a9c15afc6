/*
 * Runs purchases through the coordinator that a host uses, against sandboxed services, and checks
 * what the host gets back: results, unexpected events, console lines and a window free of the
 * flow's screens. A test first prepares the configuration and the sandbox's answers, then starts;
 * `openSchedule` leads to the schedule and `openPaymentMethods` further to the sheet with a saved
 * card. Answers marked as held stay on their way until released, which lets a test close or
 * destroy something in between. Results gather in `results` over all the starts of a test, so the
 * counts are totals.
 */
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Services/Errors/BRKErrorBody.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/reliability/logging/BrenmarLogger.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

#include <functional>
#include <thread>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;

// Serves as a sign of a flow's cleanup: the production log has processors while a flow runs and
// none after its end.
bool isLoggerConnected()
{
    return !reliability::BrenmarLogger::shared()->processors(reliability::Log::Env::production).empty();
}

/// An order whose personal data is known and has been sent for scoring.
QByteArray orderAnswer(const QString& stage)
{
    const QString order = R"({"app_id": "order-1", "stage": "%1", "terminal": "terminal", "publicKey": "key",
        "cards": [], "values": {}, "paymentInfo": [], "scoring": {"status": "pending"},
        "autofill": {"contact": {"birth_date": "1990-05-10", "fio": {"first_name": "Анна", "last_name": "Смирнова"}}}})";
    return order.arg(stage).toUtf8();
}

class PaymentCoordinatorTest : public PurchaseFixture {
protected:
    // A failed assertion leaves this helper alone, not the test that called it, so the test's
    // later steps still run and may fail too.
    void openSchedule()
    {
        startPurchase();
        ASSERT_TRUE(waitForText("Сегодня"));
    }

    /// Goes on until the sheet with the customer's one saved card is open.
    void openPaymentMethods(const QString& card = cards::approved)
    {
        // The card is saved under the phone that signs in next, and before the flow starts, so
        // that the sheet finds it.
        sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", card}});
        signIn(phones::scored);
        openSchedule();
        host.click("schedulePay");
        ASSERT_TRUE(waitForOrdersSchedule());
        ASSERT_TRUE(waitForText("Оплатить 3 122,50 ₽"));
        time.advance(1s);
        ASSERT_TRUE(waitFor([this] { return host.find("payWithSavedCardButton") != nullptr; }));
    }

    // Lets animations end on both sides of the click: before it, so that the target rests where
    // the click lands, and after it, so that the next step sees the screen that the click led to.
    void tap(const QString& nameOrText)
    {
        finishAnimations();
        host.click(nameOrText);
        finishAnimations();
    }

    bool areScreensGone() const { return host.topViewController() == host.rootViewController(); }
};

TEST_F(PaymentCoordinatorTest, OneFlowGivesOneResultAndTheCoordinatorCanRunAnother)
{
    openSchedule();
    // A second start during a running flow must change nothing: no result comes from it, and the
    // single close below ends the flow.
    coordinator->start();
    finishAnimations();
    EXPECT_TRUE(isLoggerConnected());
    EXPECT_TRUE(results.empty());

    host.click("navigationRight");
    EXPECT_EQ(waitForResult(), dismissed);
    EXPECT_TRUE(areScreensGone());
    EXPECT_FALSE(isLoggerConnected());

    coordinator->start();
    ASSERT_TRUE(waitForText("Сегодня"));
    // Held weakly, so the check at the end shows that the screen was freed and not merely taken
    // off the window.
    const std::weak_ptr<ui::ViewController> screen = host.topViewController();
    host.press(Qt::Key_Escape);
    EXPECT_EQ(waitForResult(), dismissed);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_TRUE(screen.expired());
}

TEST_F(PaymentCoordinatorTest, WhatCannotStartEndsWithFailureAndAWarningThatNamesIt)
{
    // Each row spoils one thing in otherwise good input. `named` is the text that exactly one
    // console line must contain, and `events` stays empty except for the missing partner, which
    // the host also hears of as an event.
    const struct {
        QString name;
        std::function<void(ParveloSettings&, ParveloPaymentConfiguration&)> mistake;
        QString named;
        std::vector<ParveloUnexpectedEvent> events;
        bool withoutWindow = false;
    } cases[] = {
        {"insecure backend",
         [](auto& settings, auto&) { settings.backend.baseUrl = QUrl("http://orders.example.com"); },
         "backend.baseUrl"},
        {"sign-on without its path",
         [](auto& settings, auto&) { settings.sso.baseUrl = QUrl("https://id.example.com"); }, "sso.baseUrl"},
        {"no partner",
         [](auto&, auto& order) { order.partner.id.clear(); },
         "partner.id",
         {ParveloUnexpectedEvent::noPartnerForClient}},
        {"blank order", [](auto&, auto& order) { order.order.id = " "; }, "order.id"},
        {"no customer", [](auto&, auto& order) { order.customer.id.clear(); }, "customer.id"},
        {"no window", [](auto&, auto&) {}, "modalHost is null", {}, true},
    };
    // The mistakes are made in the fixture's own members, so every row starts again from these
    // copies; otherwise the second row would still carry the first row's address.
    const auto sample = configuration;
    const auto sampleSettings = settings;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name.toStdString());
        configuration = sample;
        settings = sampleSettings;
        unexpectedEvents.clear();
        const ConsoleMessages console;
        each.mistake(settings, configuration);
        // The result has to come after `start()` has returned: a host may destroy the coordinator
        // in `onFinish`, which would otherwise happen while its own method was still running.
        const std::size_t earlierResults = results.size();
        Parvelo::shared().configure(settings);
        coordinator =
            std::make_unique<ParveloPaymentCoordinator>(configuration, each.withoutWindow ? nullptr : host.widget());
        coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) { results.push_back(result); };
        coordinator->onUnexpectedEvent = [this](ParveloUnexpectedEvent event) { unexpectedEvents.push_back(event); };
        coordinator->start();
        EXPECT_EQ(results.size(), earlierResults) << "Never from inside start().";

        EXPECT_EQ(waitForResult(), failure);
        EXPECT_EQ(console.linesWith(each.named).size(), 1u) << console.lines().join('\n').toStdString();
        EXPECT_EQ(unexpectedEvents, each.events);
        EXPECT_TRUE(areScreensGone());
    }
    // Holds for all the rows together: each mistake is found before anything is asked of the
    // backend.
    EXPECT_TRUE(sandbox.requests("backend").empty());
}

TEST_F(PaymentCoordinatorTest, AStartOnAnotherThreadWarnsAndEndsWithFailureOnTheMainThread)
{
    Parvelo::shared().configure(settings);
    coordinator = std::make_unique<ParveloPaymentCoordinator>(configuration, host.widget());
    // Empty until the result comes, so a result that was not delivered differs from one delivered
    // on the wrong thread.
    std::optional<bool> deliveredOnTheMainThread;
    coordinator->onFinish = [&](ParveloPaymentCoordinatorResult result) {
        deliveredOnTheMainThread = isMainThread();
        results.push_back(result);
    };
    const ConsoleMessages console;
    // The join blocks the main thread until `start()` has returned, so a result delivered there
    // can come only afterwards, while the test waits.
    std::thread([this] { coordinator->start(); }).join();

    EXPECT_EQ(waitForResult(), failure);
    EXPECT_EQ(deliveredOnTheMainThread, true);
    EXPECT_EQ(console.linesWith("GUI thread").size(), 1u);
    EXPECT_TRUE(areScreensGone());
}

TEST_F(PaymentCoordinatorTest, ReleasedCoordinatorTakesItsScreensAlongAndHearsNothingMore)
{
    // Released while its first screen slides in.
    startPurchase();
    // Nothing is awaited between the start and this release, so it falls into the slide of the
    // first screen.
    coordinator.reset();
    finishAnimations();
    EXPECT_TRUE(areScreensGone());

    // Released while the order that the backend finds wrong is on its way.
    configuration.order.amount += 1;
    signIn(phones::scored);
    openSchedule();
    const std::weak_ptr<ui::ViewController> schedule = host.topViewController();
    // Keeps the answer back, so that the coordinator is released between the request and its
    // answer.
    sandbox.script("backend", {.path = "/create", .held = true});
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create"));
    coordinator.reset();
    EXPECT_TRUE(areScreensGone());
    sandbox.release("backend");
    // A request still under way may keep the schedule alive past the coordinator, so its end is
    // awaited rather than expected at once.
    EXPECT_TRUE(waitFor([&] { return schedule.expired(); }));
    time.advance(1s);
    finishAnimations();

    EXPECT_TRUE(areScreensGone());
    EXPECT_TRUE(results.empty());
    // The raised amount would be reported as a sum difference if the late answer were still
    // listened to, so the empty list proves the silence.
    EXPECT_TRUE(unexpectedEvents.empty());
    EXPECT_FALSE(isLoggerConnected());
}

TEST_F(PaymentCoordinatorTest, HostMayDestroyTheCoordinatorFromItsResult)
{
    openSchedule();
    // The function goes on to use its captured `this` after the reset, so the coordinator must
    // keep the function alive through the call even though its own member is destroyed meanwhile.
    coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) {
        coordinator.reset();
        results.push_back(result);
    };
    host.click("navigationRight");

    EXPECT_EQ(waitForResult(), dismissed);
    EXPECT_TRUE(areScreensGone());
}

TEST_F(PaymentCoordinatorTest, DestroyedWindowGivesDismissedAndLaterStartsEndWithFailure)
{
    openPaymentMethods();
    // The sheet is open but no payment has begun, so losing the window counts as the customer's
    // leaving. The tests below lose it during a payment and expect pending instead.
    host.destroy();
    EXPECT_EQ(waitForResult(), dismissed);

    // Listens from here on, so the one line counted below belongs to the second start.
    const ConsoleMessages console;
    coordinator->start();
    EXPECT_EQ(results.size(), 1u) << "Never from inside start().";
    EXPECT_EQ(waitForResult(), failure);
    EXPECT_EQ(console.linesWith("window that the coordinator was given is gone").size(), 1u);
    time.advance(1s);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_FALSE(isLoggerConnected());
}

TEST_F(PaymentCoordinatorTest, WindowDestroyedDuringAPaymentGivesPending)
{
    openPaymentMethods();
    // The charge stays unanswered to the end of the test. Its outcome is therefore unknown when
    // the window goes, and the host must hear neither success nor dismissal.
    sandbox.script("acquiring", {.path = "/Charge", .held = true});
    host.click("payWithSavedCardButton");
    ASSERT_TRUE(waitFor([this] { return !sandbox.requests("acquiring", "/Charge").empty(); }));
    host.destroy();

    EXPECT_EQ(waitForResult(), pending);
    time.advance(1s);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(PaymentCoordinatorTest, WindowDestroyedOverTheCloseAlertOfANewCardsPaymentGivesPending)
{
    openPaymentMethods();
    sandbox.script("acquiring", {.path = "/FinishAuthorize", .held = true});
    tap(L10n::newCard());
    ASSERT_TRUE(waitFor([this] { return host.find("cardField") != nullptr; }));
    host.type(cards::approved);
    tap("Далее");
    host.type("1230123");
    tap("payWithNewCardButton");
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/FinishAuthorize"));
    // During a payment the close button asks first, so the window is destroyed with the alert on
    // top and its question unanswered.
    tap("navigationRight");
    ASSERT_TRUE(host.shows(L10n::alertPaymentInProgressTitle()));
    host.destroy();

    EXPECT_EQ(waitForResult(), pending);
}

TEST_F(PaymentCoordinatorTest, AnOrderSettledElsewhereEndsTheFlowAfterItsSheetWithoutACharge)
{
    const struct {
        QString stage;
        QString sheetTitle;
        ParveloPaymentCoordinatorResult result;
    } cases[] = {
        {"paid", L10n::orderPaidTitle(), success},
        {"canceled", L10n::errorCancelTitle(), failure},
        {"rejected", "Вернуться в магазин", failure},
    };
    // Counts the orders that the sandbox has made, as their ids are numbered in that order: the
    // third row sets the stage of "order-3".
    int orders = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stage.toStdString());
        // A new id in each row keeps an order settled in one row from being met again in the next.
        configuration.order.id = "settled-" + each.stage;
        openPaymentMethods();
        // Changed only after the sheet is open, so the flow still takes the order for payable and
        // learns otherwise at the tap.
        sandbox.call("backend", "set_stage", {{"app_id", QString("order-%1").arg(++orders)}, {"stage", each.stage}});
        tap("payWithSavedCardButton");
        ASSERT_TRUE(waitForText(each.sheetTitle));
        tap("navigationRight");

        EXPECT_EQ(waitForResult(), each.result);
        EXPECT_TRUE(areScreensGone());
    }
    EXPECT_EQ(results.size(), std::size(cases));
    // Not one of the three taps on the pay button reached the acquirer, the tap on the paid order
    // included.
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

TEST_F(PaymentCoordinatorTest, TheSchedulesOwnEndsShowTheirSheetAndGiveOneResult)
{
    const struct {
        QString createdStage;
        QString sheetTitle;
        ParveloPaymentCoordinatorResult result;
    } cases[] = {
        // Paid before this flow: nothing is charged, and the host hears that the order is paid.
        {"paid", L10n::orderPaidTitle(), success},
        {"new", L10n::errorTitle(), failure},
        {"canceled", L10n::errorCancelTitle(), failure},
        // Its scoring is polled, and the poll finds it paid.
        {"filling", L10n::orderPaidTitle(), success},
    };
    signIn(phones::scored);
    // Set for the whole table although one row polls. Another row that polled by mistake would
    // find its order paid, and the "new" and "canceled" rows would then show the wrong sheet.
    sandbox.script("backend", {.path = "/resume", .status = 200, .body = orderAnswer("paid")});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.createdStage.toStdString());
        sandbox.script("backend", {.path = "/create", .status = 200, .body = orderAnswer(each.createdStage)});
        openSchedule();
        tap("schedulePay");
        ASSERT_TRUE(waitForText(each.sheetTitle));
        tap(L10n::returnToPartner());

        EXPECT_EQ(waitForResult(), each.result);
        EXPECT_TRUE(areScreensGone());
    }
    EXPECT_EQ(results.size(), std::size(cases));
}

TEST_F(PaymentCoordinatorTest, OrderThatArrivesAfterTheCloseOpensNothing)
{
    signIn(phones::scored);
    openSchedule();
    // The answer would lead on to payment, so a flow that still heard it after the close would
    // open a screen or give a second result.
    sandbox.script("backend", {.path = "/create", .status = 200, .body = orderAnswer("payment"), .held = true});
    tap("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create"));
    tap("navigationRight");
    EXPECT_EQ(waitForResult(), dismissed);

    sandbox.release("backend");
    time.advance(1s);
    finishAnimations();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(areScreensGone());
}

TEST_F(PaymentCoordinatorTest, LeavingTheChoiceKeepsTheScheduleAndASavedCardPaysTheOrder)
{
    // Without the success screen the result follows the payment directly, so no sheet has to be
    // closed before the wait for it.
    sandbox.setSwitch("configuration", "overrides", QJsonObject{{"isSuccessScreenNeed", false}});
    openPaymentMethods();
    // Leaves the sheet alone: the schedule under it stays, and the flow goes on without a result.
    host.press(Qt::Key_Escape);
    ASSERT_TRUE(waitForText("Сегодня"));
    EXPECT_TRUE(results.empty());

    host.click("schedulePay");
    // The look at the tap reads the order's record off the main thread, and the sheet opens once it has answered.
    ASSERT_TRUE(waitFor([this] { return host.find("payWithSavedCardButton") != nullptr; }));
    finishAnimations();
    time.advance(1s);
    host.click("payWithSavedCardButton");
    EXPECT_EQ(waitForResult(), success);
    EXPECT_TRUE(areScreensGone());
    // The second tap on the schedule goes on with the order made at the first, so leaving the
    // choice does not create another.
    EXPECT_EQ(sandbox.requests("backend", "/create").size(), 1u);
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

TEST_F(PaymentCoordinatorTest, FailedDownloadIsRetriedUntilTheConfigurationArrives)
{
    // Two downloads fail, one for each turn of the loop below, and the retry in the second turn
    // gets the real configuration.
    sandbox.script("configuration", {.path = ".json", .status = 500, .times = 2});
    startPurchase();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(waitForText("Что-то пошло не так"));
        host.click("Попробовать ещё раз");
        finishAnimations();
    }
    EXPECT_TRUE(waitForText("Сегодня"));
    EXPECT_TRUE(results.empty());
}

TEST_F(PaymentCoordinatorTest, SwitchedOffServiceEndsWithFailureEvenIfItsSheetIsSwipedAway)
{
    sandbox.setSwitch("configuration", "overrides", QJsonObject{{"isSdkAvailable", false}});
    startPurchase();
    ASSERT_TRUE(waitForText("временно недоступна"));
    // Starts once the sheet is shown, so that the whole output can be compared with the single
    // line about the end.
    const ConsoleMessages console;
    host.press(Qt::Key_Escape);

    EXPECT_EQ(waitForResult(), failure);
    EXPECT_TRUE(areScreensGone());
    EXPECT_EQ(console.lines(), QStringList{"ParveloSDK: the purchase ended with failure: sdkUnavailable"});
}

TEST_F(PaymentCoordinatorTest, MistakeInTheOrderIsReportedOnEveryTryWhileTheFlowGoesOn)
{
    configuration.order.amount += 1;
    signIn(phones::scored);
    openSchedule();
    host.click("schedulePay");
    ASSERT_TRUE(waitForText("SCHPE1"));
    finishAnimations();
    host.click("Попробовать ещё раз");
    // The code is on the screen since the first try, so the text alone would not show that the
    // second has ended; the count of events does.
    ASSERT_TRUE(waitFor([this] { return unexpectedEvents.size() == 2 && host.shows("SCHPE1"); }));
    EXPECT_EQ(unexpectedEvents.front(), ParveloUnexpectedEvent::haveSumDifference);
    EXPECT_TRUE(results.empty());

    finishAnimations();
    const ConsoleMessages console;
    host.press(Qt::Key_Escape);
    EXPECT_EQ(waitForResult(), failure);
    ASSERT_EQ(console.lines().size(), 1);
    // Fixes the start of the code and leaves the rest open; the next test compares the codes in
    // full.
    EXPECT_THAT(console.lines().front().toStdString(),
                testing::MatchesRegex("ParveloSDK: the purchase ended with failure: error, error code SCHPE1-.*"));
}

TEST_F(PaymentCoordinatorTest, EachMistakeInTheOrderHasACodeOfItsOwnAndALineInTheConsole)
{
    using Order = decltype(configuration.order);
    // The first mistake prepays all but 50 kopecks, which leaves less than a ruble to pay. The
    // others raise the total by 1 without changing the items, and remove the items while keeping
    // the total.
    const struct {
        ParveloUnexpectedEvent event;
        std::function<void(Order&)> mistake;
    } cases[] = {
        {ParveloUnexpectedEvent::lessThanRuble,
         [](Order& order) { order.prepaidAmount = order.amount - Decimal::fromKopecks(50); }},
        {ParveloUnexpectedEvent::haveSumDifference, [](Order& order) { order.amount += 1; }},
        {ParveloUnexpectedEvent::haveItemsDifference, [](Order& order) { order.items.clear(); }},
    };
    const auto sample = configuration;
    signIn(phones::scored);
    QStringList codes;
    for (const auto& each : cases) {
        SCOPED_TRACE(wireName(each.event).toStdString());
        configuration = sample;
        each.mistake(configuration.order);
        unexpectedEvents.clear();
        const ConsoleMessages console;
        openSchedule();
        host.click("schedulePay");
        ASSERT_TRUE(waitForText("SCHPE1"));

        const QStringList lines = console.linesWith("error screen");
        ASSERT_EQ(lines.size(), 1) << console.lines().join('\n').toStdString();
        // Takes the code out of the console's line and then looks for that same code on the
        // screen, so both must show the customer and the developer one code.
        const auto match = QRegularExpression("error code (\\S+): ").match(lines.front());
        ASSERT_TRUE(match.hasMatch()) << lines.front().toStdString();
        codes.append(match.captured(1));
        EXPECT_TRUE(host.shows(codes.back()));
        EXPECT_EQ(unexpectedEvents, std::vector{each.event});

        finishAnimations();
        host.press(Qt::Key_Escape);
        EXPECT_EQ(waitForResult(), failure);
    }
    // The codes share all but their last part, which tells the three mistakes apart in the order
    // of the table.
    EXPECT_EQ(codes,
              (QStringList{"SCHPE1-OSE3-BRKRS4-BRKEDC1", "SCHPE1-OSE3-BRKRS4-BRKEDC2", "SCHPE1-OSE3-BRKRS4-BRKEDC3"}));
}

TEST_F(PaymentCoordinatorTest, ApprovedScoringOpensThePaymentStepByItself)
{
    signIn(phones::autofill);
    openSchedule();
    host.click("schedulePay");
    // The form slides in once the backend has answered, and a tap made before it comes to rest misses it.
    ASSERT_TRUE(settleUntil([this] { return host.find("scoringDone") != nullptr; }));
    host.click("scoringDone");
    // The form waits on top, over the schedule that has come back, until the payment step covers it.
    ASSERT_TRUE(waitFor([this] { return customer.canAcceptSchedule(); }));
    EXPECT_TRUE(waitForText(L10n::checkData()));

    // No tap follows the one on the form's button: the passing of time alone has to bring up the
    // payment step.
    time.advance(1s);
    finishAnimations();
    EXPECT_TRUE(host.find("cardField"));
}

TEST_F(PaymentCoordinatorTest, DemoFlagStartsWithTheChoiceOfAnOutcome)
{
    configuration.partner.demoFlow = true;
    startPurchase();
    EXPECT_TRUE(waitForText("Успешная оплата"));
}

TEST_F(PaymentCoordinatorTest, LogoutForgetsTheSignInAndTheCustomerButNotTheSettings)
{
    signIn(phones::scored);
    prepareFlow();
    const auto storage = di()->ssoCredentialsStorage();
    // Gives the logout something to forget, so the empty id below is not just one that was never
    // set.
    storage->setSsoId("sso-9000000003");

    Parvelo::shared().logout();
    EXPECT_EQ(storage->credentials(), std::nullopt);
    EXPECT_EQ(storage->phoneNumber(), std::nullopt);
    EXPECT_EQ(storage->ssoId(), std::nullopt);
    // The downloaded configuration belongs to no customer, so it must still load after the logout.
    EXPECT_TRUE(di()->configStorage()->loadConfigFromFileSystem());

    // With the customer's id gone, the next flow drops what a purchase still running would store as a stranger's.
    storage->setSsoId("stored after the logout");
    openSchedule();
    EXPECT_EQ(storage->ssoId(), std::nullopt);
    // Going on from the schedule asks for a sign-in again, which shows that the next flow treats
    // the customer as unknown.
    host.click("Продолжить");
    EXPECT_TRUE(waitForText(L10n::authTitle()));
}

} // namespace
} // namespace parvelo::test
