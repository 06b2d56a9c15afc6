#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/ISessionManager.h"
#include "ParveloSDK/Theme/L10n.h"
#include "platform/store/Database.h"
#include "platform/store/Directories.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/StoredSignIn.h"
#include "tests/support/records/AwaitRecords.h"
#include "tests/workflows/schedule/ScheduleFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// The first part at the sandbox's backend, which the preview names too.
const QString backendFirstPart = "Оплатить 3 122,50 ₽";

class SchedulePresenterTest : public ScheduleFixture {
protected:
    void openSignedIn(const QString& phone = phones::scored)
    {
        signIn(phone);
        openLoaded();
    }

    /// Has the backend answer with an order whose scoring has begun.
    void answerWithStage(const QString& path, const QString& stage, bool held = false)
    {
        auto order = QJsonDocument::fromJson(R"({"app_id": "scripted", "terminal": "T", "publicKey": "K", "cards": [],
            "values": {}, "scoring": {"status": "pending"}, "rejectionInfo": {"code": "rejected"},
            "autofill": {"contact": {"birth_date": "1990-05-10", "fio": {"first_name": "А", "last_name": "Б"}}},
            "paymentInfo": [{"no": 1, "date": "2024-03-01", "amountStr": "777.00"}]})")
                         .object();
        order["stage"] = stage;
        sandbox.script("backend", {.path = path, .status = 200, .body = QJsonDocument(order).toJson(), .held = held});
    }

    std::size_t requestCount(const QString& path) const { return sandbox.requests("backend", path).size(); }

    /// Records an opened payment of the order, as an earlier purchase on this machine leaves it: its paying request's
    /// window has just passed.
    PaymentRecord notePaymentOf(const OrderStatus& order)
    {
        const BRKOrderStatusResponse& response = order.orderStatusResponse;
        const ParveloPaymentConfiguration& configuration = di()->partnerPaymentConfig();
        const PaymentRecord record{
            .orderKey = paymentRecordOrderKey(configuration),
            .customer = paymentRecordCustomer(configuration, response),
            .appId = response.appId,
            .terminalKey = response.terminal,
            .publicKey = response.publicKey,
        };
        const auto claim = awaitClaim(*di()->paymentRecords(), record);
        EXPECT_TRUE(claim && *claim);
        if (claim && *claim) {
            EXPECT_TRUE((*claim)->noteOpened("700001", Clock::current()->now()));
        }
        return record;
    }

    /// "<name> <property>=<value>…" for each of the first events, with the properties asked for.
    QStringList analyticsEvents(qsizetype count, const QStringList& properties)
    {
        QJsonArray events;
        EXPECT_TRUE(waitFor([&] { return (events = sandbox.state("analytics")["events"].toArray()).size() >= count; }));
        QStringList lines;
        for (const QJsonValue event : events) {
            QStringList line{event["event_type"].toString()};
            for (const QString& name : properties) {
                if (const QJsonValue value = event["event_properties"][name]; value.isString())
                    line.append(name + "=" + value.toString());
            }
            lines.append(line.join(' '));
        }
        return lines;
    }
};

TEST_F(SchedulePresenterTest, SignedOutCustomerIsSentToSignInAndEveryStepIsReported)
{
    openLoaded();
    host.click("schedulePay");
    host.click("navigationRight");

    EXPECT_EQ(outcomes, (QStringList{"auth", "close"}));
    EXPECT_EQ(requestCount({}), 0u);
    EXPECT_EQ(analyticsEvents(3, {"Auth", "Personal_info_update", "Button", "Scoring"}),
              (QStringList{"Payment_Schedule_Shown Auth=false Personal_info_update=true",
                           "Payment_Schedule_Start_Flow_Button Button=common_continue",
                           "SDK_Closed Auth=false Personal_info_update=true Scoring=false"}));
    EXPECT_TRUE(sandbox.state("analytics")["events"][0]["device_id"].toString().startsWith("Parvelo"));
}

TEST_F(SchedulePresenterTest, AnotherCustomerOfTheHostDoesNotInheritTheSignIn)
{
    signIn(phones::scored);
    configuration.customer.id = "someone-else";
    openLoaded();

    EXPECT_TRUE(host.shows("Продолжить"));
    EXPECT_EQ(requestCount("/userinfo"), 0u);
}

TEST_F(SchedulePresenterTest, StalePersonalDataNeedsASignInBeforeTheOrder)
{
    sandbox.setSwitch("backend", "personalInfoUpdate", true);
    openSignedIn();
    host.click("schedulePay");

    EXPECT_EQ(outcomes, QStringList{"auth"});
    EXPECT_EQ(requestCount("/create"), 0u);
}

TEST_F(SchedulePresenterTest, PayCreatesOneOrderAndOpensThePaymentStepAfterItsSchedule)
{
    openSignedIn();
    sandbox.script("backend", {.path = "/create", .held = true});
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create"));
    host.click("schedulePay");
    host.click("scheduleLogout");
    time.advance(500ms);
    host.saveScreen("schedule-creating-order");

    sandbox.release("backend");
    ASSERT_TRUE(waitForOrdersSchedule());
    EXPECT_TRUE(host.shows(backendFirstPart));
    time.advance(399ms);
    EXPECT_EQ(outcomes, QStringList{});
    time.advance(2ms);
    EXPECT_EQ(outcomes, QStringList{"newCard order-1"});
    EXPECT_EQ(requestCount("/create"), 1u);
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

TEST_F(SchedulePresenterTest, AnyTapCallsOffThePendingPaymentStep)
{
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    const OrderStatus order = createOrder(phones::scored);
    openLoaded();

    // The pay button takes no click in its first half second on screen, in which the step goes on by itself once.
    const std::pair<QString, QString> cases[] = {
        {"schedulePay", "methods order-1"}, {"scheduleLogout", "logout order-1"}, {"navigationRight", "close"}};
    for (const auto& [button, outcome] : cases) {
        presenter->continueWithNewOrder(order);
        EXPECT_TRUE(host.find("scheduleLoader"));
        ASSERT_TRUE(waitUntil([this] { return host.shows(backendFirstPart); }));
        runMainLoop();
        const QPoint middle = host.frameOf(host.find(button)).center();
        host.mouseDown(middle);
        host.mouseUp(middle);
        time.advance(1s);
        EXPECT_EQ(std::exchange(outcomes, {}), QStringList{outcome});
    }
}

TEST_F(SchedulePresenterTest, ReturnRightAfterTheScheduleIsAtRestWorksItsMainButton)
{
    // Signed out, the main button is «Продолжить», which asks for a sign-in.
    openLoaded();
    ASSERT_TRUE(host.find<ui::Button>("schedulePay"));
    ASSERT_EQ(host.find<ui::Button>("schedulePay")->title(), L10n::commonContinue());
    host.press(Qt::Key_Return);
    EXPECT_EQ(std::exchange(outcomes, {}), QStringList{"auth"});

    // Back from the sign-in, the schedule is built again; over its spinner Return does nothing.
    signIn(phones::scored);
    presenter->signInEnded(std::nullopt);
    ASSERT_TRUE(host.find("scheduleLoader"));
    host.press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] {
        const auto* button = host.find<ui::Button>("schedulePay");
        return button && button->title().startsWith("Оплатить");
    }));
    finishAnimations();
    EXPECT_EQ(requestCount("/create"), 0u);

    // «Оплатить …» creates the order, and while it spins Return does nothing more.
    sandbox.script("backend", {.path = "/create", .held = true});
    host.press(Qt::Key_Return);
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create"));
    EXPECT_FALSE(host.find("schedulePay")->isEnabled());
    host.press(Qt::Key_Return);
    sandbox.release("backend");
    ASSERT_TRUE(waitForOrdersSchedule());
    time.advance(1s);
    EXPECT_EQ(outcomes, QStringList{"newCard order-1"});
    EXPECT_EQ(requestCount("/create"), 1u);
}

TEST_F(SchedulePresenterTest, ATapDuringTheReloadOpensTheOnlyPaymentStep)
{
    openSignedIn();
    sandbox.script("backend", {.path = "/userinfo", .held = true});
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/userinfo", 2));
    host.click("schedulePay");

    sandbox.release("backend");
    ASSERT_TRUE(waitForOrdersSchedule());
    ASSERT_TRUE(waitForText(backendFirstPart));
    time.advance(1s);
    EXPECT_EQ(outcomes, QStringList{"newCard order-1"});
}

TEST_F(SchedulePresenterTest, AnEarlierPaymentThatEndsTheFlowIsLookedAtOnceWhateverIsTappedMeanwhile)
{
    const PaymentRecord record = notePaymentOf(createOrder(phones::scored));
    // The schedule reads the order of the record as it opens; that read fails, so the tap creates the order.
    sandbox.script("backend", {.path = "/create", .status = 500});
    openLoaded();
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", 2));
    ASSERT_TRUE(waitForQuietNetwork());
    const std::size_t reloads = requestCount("/userinfo") + 1;
    // The schedule that the reload brings names the customer as the backend now does.
    sandbox.script("backend", {.path = "/userinfo",
                               .status = 200,
                               .body = R"({"first_name": "Ольга", "personal_info_update": false})",
                               .held = true});
    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .status = 500, .held = true});
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/userinfo", reloads));
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/GetState"));

    // The order's schedule comes while the look-up runs.
    sandbox.release("backend");
    ASSERT_TRUE(waitForText("Ольга"));
    ASSERT_TRUE(waitForText(backendFirstPart));
    time.advance(1s);
    EXPECT_FALSE(host.find("schedulePay")->isEnabled());
    host.click("schedulePay");
    host.press(Qt::Key_Return);

    // The screen that tells of the end is not there yet: the schedule is still on top.
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForOutcome());
    for (const QString button : {"schedulePay", "scheduleLogout", "Return", "schedulePay"}) {
        if (button == "Return")
            host.press(Qt::Key_Return);
        else
            host.click(button);
        ASSERT_TRUE(passTimeUntil([] { return true; }));
        ASSERT_TRUE(passTimeUntil([] { return true; }));
    }
    // The look failed: nothing is known of the payment, whose record stays.
    EXPECT_EQ(outcomes, QStringList{"unchecked"});
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1u);
    EXPECT_TRUE(awaitFind(*di()->paymentRecords(), record.orderKey).value());
}

// A start whose order's record tells of an opened payment asks the acquirer about it as soon as the order has been
// read again, with no tap, and never offers to pay meanwhile. Here the acquirer does not know the payment, so whether
// it took the money cannot be checked: that is told as soon as the look ends, with no offer to pay in between, the look
// is not made again, and nothing is paid.
TEST_F(SchedulePresenterTest, AnOpenedPaymentIsLookedAtAsTheScheduleOpensWithoutOfferingAPayment)
{
    notePaymentOf(createOrder(phones::scored));
    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .status = 500, .held = true});
    bool offered = false;
    open();
    ASSERT_TRUE(waitFor([&] {
        const auto* pay = host.find<ui::Button>("schedulePay");
        offered = offered || (pay && pay->isVisible() && pay->isEnabled());
        return !sandbox.requests("acquiring", "/GetState").empty();
    }));
    ASSERT_TRUE(waitForText(L10n::checkingEarlierPayment()));
    EXPECT_FALSE(host.find<ui::Button>("schedulePay")->isEnabled());
    sandbox.release("acquiring");
    ASSERT_TRUE(passTimeUntil([&] {
        if (!outcomes.isEmpty())
            return true;
        const auto* pay = host.find<ui::Button>("schedulePay");
        offered = offered || (pay && pay->isVisible() && pay->isEnabled());
        return false;
    }));
    EXPECT_FALSE(offered);
    EXPECT_EQ(outcomes, QStringList{"unchecked"});
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1U);
}

// The order's settled mark tells that a payment of this machine has paid its first part: before anyone has signed in,
// as after a sign-in that was not kept, the schedule says so, and leads only back to the shop.
TEST_F(SchedulePresenterTest, AnOrderPaidHereIsShownPaidBeforeAnySignIn)
{
    const OrderStatus order = createOrder(phones::scored);
    const PaymentRecord record = notePaymentOf(order);
    di()->paymentRecords()->notePaid(record.orderKey, record.customer);
    // Read and settled off the main thread.
    ASSERT_TRUE(waitUntil(
        [&] { return awaitFind(*di()->paymentRecords(), record.orderKey).value().value().settledAt.has_value(); }));
    di()->ssoCredentialsStorage()->clear();
    open();
    ASSERT_TRUE(waitForText(L10n::textPaymentDatePaid()));
    EXPECT_FALSE(host.shows(L10n::textPaymentDate()));
    EXPECT_EQ(host.find<ui::Button>("schedulePay")->title(), L10n::returnToPartner());
    host.saveScreen("schedule-paid-before-sign-in");
    host.click("schedulePay");
    EXPECT_EQ(outcomes, QStringList{"paidLeft"});
}

// The schedule opens while a write of this process still waits for a records file that another connection holds, as
// another process may: the order's record is read after that write, off the main thread, while the spinner in the
// schedule's place says what it waits for and nothing can be tapped; once the file is free, the first screen tells
// what the record holds.
TEST_F(SchedulePresenterTest, AScheduleOpenedWhileTheRecordsFileIsHeldSaysThatItChecksTheEarlierPayment)
{
    const OrderStatus order = createOrder(phones::scored);
    const PaymentRecord record = notePaymentOf(order);
    di()->paymentRecords()->notePaid(record.orderKey, record.customer);
    ASSERT_TRUE(waitUntil(
        [&] { return awaitFind(*di()->paymentRecords(), record.orderKey).value().value().settledAt.has_value(); }));
    di()->ssoCredentialsStorage()->clear();
    const QString path = QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite");
    std::atomic<bool> isHeld = false;
    std::atomic<bool> isToLetGo = false;
    std::thread holder([&] {
        const auto database = store::Database::open(path).value();
        EXPECT_TRUE(database->transaction([&]() -> Result<void> {
            isHeld = true;
            while (!isToLetGo)
                std::this_thread::sleep_for(10ms);
            return {};
        }));
    });
    while (!isHeld)
        std::this_thread::yield();
    PaymentRecord anotherOrder = record;
    anotherOrder.orderKey = record.orderKey + "-other";
    di()->paymentRecords()->claimWhenTheFileAllows(anotherOrder, [](const auto&) {});

    open();
    // Turned here on the real clock: a wait on the test's clock would wait for the queues, whose write waits for the
    // file.
    QElapsedTimer sinceOpened;
    sinceOpened.start();
    bool isSaid = false;
    while (!isSaid && sinceOpened.elapsed() < 5000) {
        runMainLoop();
        isSaid = host.shows(L10n::checkingEarlierPayment());
    }
    const auto* pay = host.find<ui::Button>("schedulePay");
    const bool isPayShown = pay && pay->isVisible();
    if (isSaid)
        host.saveFrame("schedule-checking-earlier-payment-as-it-opens");
    isToLetGo = true;
    holder.join();
    EXPECT_TRUE(isSaid) << "The spinner did not say what it waited for";
    EXPECT_FALSE(isPayShown) << "The schedule offered its button before the record was read";
    ASSERT_TRUE(waitForText(L10n::textPaymentDatePaid()));
    EXPECT_FALSE(host.shows(L10n::checkingEarlierPayment()));
    EXPECT_EQ(host.find<ui::Button>("schedulePay")->title(), L10n::returnToPartner());
}

// What the order's record alone tells is on the first screen, before anyone has signed in, as after a sign-in that was
// not kept: a payment whose challenge, or paying request, may still reach the acquirer is with the bank, and the
// schedule offers no payment, only the way to sign in and have it checked. One opened with nothing sent, or whose
// window has passed, is the acquirer's to tell, which the look at the tap after the sign-in asks.
TEST_F(SchedulePresenterTest, ARecordOfAPaymentWithTheBankIsToldBeforeAnySignIn)
{
    const OrderStatus order = createOrder(phones::scored);
    const PaymentRecord record = notePaymentOf(order);
    di()->ssoCredentialsStorage()->clear();
    const struct {
        const char* name;
        std::optional<std::chrono::seconds> left;
        bool isWithTheBank;
    } notes[] = {
        {"a challenge within its life", 4min, true},
        {"a paying request within its window", 20s, true},
        {"nothing sent", std::nullopt, false},
        {"a window that has passed", -1s, false},
    };
    for (const auto& note : notes) {
        SCOPED_TRACE(note.name);
        {
            const auto taken = awaitTakeover(*di()->paymentRecords(), record.orderKey);
            ASSERT_TRUE(taken && taken->claim);
            const auto deadline =
                note.left ? std::optional(Clock::current()->now().addSecs(note.left->count())) : std::nullopt;
            ASSERT_TRUE(taken->claim->noteOpened("700001", deadline));
        }
        outcomes.clear();
        openLoaded();
        EXPECT_EQ(host.shows(L10n::textPaymentScheduleWithTheBank()), note.isWithTheBank);
        EXPECT_EQ(host.shows(L10n::textPaymentSchedule()), !note.isWithTheBank);
        EXPECT_EQ(host.find<ui::Button>("schedulePay")->title(),
                  note.isWithTheBank ? L10n::checkPayment() : L10n::commonContinue());
        if (note.isWithTheBank)
            host.saveScreen("schedule-with-the-bank-before-sign-in");
        host.click("schedulePay");
        EXPECT_EQ(outcomes, QStringList{"auth"});
    }
    EXPECT_TRUE(sandbox.requests("acquiring", "/GetState").empty());
    EXPECT_TRUE(sandbox.requests("acquiring", "/Init").empty());
}

// A customer who is signed in reads the same on the first screen while the order is read again and its payment looked
// at. The bank has declined it meanwhile: once the look has said so, the schedule offers to pay, and the tap pays.
TEST_F(SchedulePresenterTest, ARecordOfAPaymentWithTheBankGivesWayOnceTheLookFindsItDeclined)
{
    const OrderStatus order = createOrder(phones::scored);
    const PaymentRecord record = notePaymentOf(order);
    {
        const auto taken = awaitTakeover(*di()->paymentRecords(), record.orderKey);
        ASSERT_TRUE(taken && taken->claim);
        ASSERT_TRUE(taken->claim->noteOpened("700001", Clock::current()->now().addSecs(240)));
    }
    const QByteArray declined = R"({"Success": true, "ErrorCode": "0", "TerminalKey": "terminal",
        "PaymentId": "700001", "OrderId": "order-1", "Amount": 312250, "Status": "REJECTED"})";
    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .status = 200, .body = declined, .held = true});
    open();
    ASSERT_TRUE(waitForText(L10n::textPaymentScheduleWithTheBank()));
    EXPECT_FALSE(host.shows(L10n::textPaymentSchedule()));
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/GetState"));
    EXPECT_EQ(host.find<ui::Button>("schedulePay")->title(), L10n::checkPayment());
    EXPECT_FALSE(host.find("schedulePay")->isEnabled());
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForText(backendFirstPart));
    EXPECT_TRUE(host.shows(L10n::textPaymentSchedule()));
    EXPECT_FALSE(host.shows(L10n::textPaymentScheduleWithTheBank()));
    ASSERT_TRUE(waitFor([this] { return host.find("schedulePay")->isEnabled(); }));
    EXPECT_TRUE(outcomes.isEmpty());
    host.click("schedulePay");
    ASSERT_TRUE(passTimeUntil([this] { return !outcomes.isEmpty(); }));
    EXPECT_THAT(outcomes, ::testing::ElementsAre(::testing::AnyOf("newCard " + order.orderStatusResponse.appId,
                                                                  "methods " + order.orderStatusResponse.appId)));
    EXPECT_FALSE(awaitFind(*di()->paymentRecords(), record.orderKey).value());
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 1U);
}

// Another process of the application holds the order, as a second window that pays it does, whose claim has written
// its record before anything was sent: this one sends nothing, and says so, instead of promising a result of a payment
// that it never made.
TEST_F(SchedulePresenterTest, AnOrderHeldByAnotherProcessIsSaidToBePaidInAnotherWindow)
{
    const OrderStatus order = createOrder(phones::scored);
    const BRKOrderStatusResponse& response = order.orderStatusResponse;
    const auto otherProcess =
        PaymentRecords::open(QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite"));
    const auto held = awaitClaim(*otherProcess, {
                                                    .orderKey = paymentRecordOrderKey(configuration),
                                                    .customer = paymentRecordCustomer(configuration, response),
                                                    .appId = response.appId,
                                                    .terminalKey = response.terminal,
                                                    .publicKey = response.publicKey,
                                                });
    ASSERT_TRUE(held && *held);
    openLoaded();
    host.click("schedulePay");
    ASSERT_TRUE(passTimeUntil([this] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QStringList{"inAnotherPurchase"});
    EXPECT_TRUE(sandbox.requests("acquiring", "/Init").empty());
}

// Another process of the application holds the order, and its record tells of a payment that the acquirer opened, as
// while a second window has it on the bank's page: the first screen says that the order is paid in another window,
// whether or not the customer has signed in, without a tap, and offers no payment meanwhile.
TEST_F(SchedulePresenterTest, AnOrderWhosePaymentAnotherProcessHoldsIsSaidToBePaidInAnotherWindowAsItOpens)
{
    const OrderStatus order = createOrder(phones::scored);
    const BRKOrderStatusResponse& response = order.orderStatusResponse;
    const auto otherProcess =
        PaymentRecords::open(QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite"));
    const auto held = awaitClaim(*otherProcess, {
                                                    .orderKey = paymentRecordOrderKey(configuration),
                                                    .customer = paymentRecordCustomer(configuration, response),
                                                    .appId = response.appId,
                                                    .terminalKey = response.terminal,
                                                    .publicKey = response.publicKey,
                                                });
    ASSERT_TRUE(held && *held);
    ASSERT_TRUE((*held)->noteOpened("700001", Clock::current()->now().addSecs(240)));
    for (const bool isSignedIn : {true, false}) {
        SCOPED_TRACE(isSignedIn ? "signed in" : "not signed in");
        if (!isSignedIn)
            di()->ssoCredentialsStorage()->clear();
        outcomes.clear();
        bool offered = false;
        open();
        ASSERT_TRUE(waitFor([&] {
            const auto* pay = host.find<ui::Button>("schedulePay");
            offered = offered || (pay && pay->isVisible() && pay->isEnabled());
            return !outcomes.isEmpty();
        }));
        EXPECT_EQ(outcomes, QStringList{"inAnotherPurchase"});
        EXPECT_FALSE(offered);
        EXPECT_FALSE(host.shows(L10n::textPaymentSchedule()));
    }
    EXPECT_TRUE(sandbox.requests("acquiring", "/GetState").empty());
    EXPECT_TRUE(sandbox.requests("acquiring", "/Init").empty());
}

// The order of an earlier payment is read again as the schedule opens, beside the customer's details. Whichever answer
// comes last, the button first comes to rest on what the order is, here paid, and never offers to pay it meanwhile: a
// press on a pay button that turned into the way back to the shop would leave the purchase.
TEST_F(SchedulePresenterTest, AnOrderReadAgainAtTheOpenIsWhatTheButtonFirstRestsOn)
{
    const OrderStatus order = createOrder(phones::scored);
    notePaymentOf(order);
    sandbox.call("backend", "set_stage", {{"app_id", order.orderStatusResponse.appId}, {"stage", "paid"}});
    const auto restingButton = [this]() -> const ui::Button* {
        const auto* button = host.find<ui::Button>("schedulePay");
        return button && button->isVisible() && button->isEnabled() ? button : nullptr;
    };
    for (const QString last : {"/create", "/userinfo"}) {
        SCOPED_TRACE(last.toStdString());
        const std::size_t userInfoReads = requestCount("/userinfo");
        sandbox.script("backend", {.path = last, .held = true});
        open();
        ASSERT_TRUE(sandbox.waitForRequests("backend", "/create", requestCount("/create") + 1));
        ASSERT_TRUE(sandbox.waitForRequests("backend", "/userinfo", userInfoReads + 1));
        ASSERT_TRUE(waitFor([&] {
            const auto first = sandbox.requests("backend", last == "/create" ? "/userinfo" : "/create").back();
            return first.status == 200 && (last == "/userinfo" || host.shows(L10n::textPaymentDate()));
        }));
        ASSERT_TRUE(waitUntilQueuesIdle());
        EXPECT_FALSE(restingButton());

        sandbox.release("backend");
        // Whatever the schedule would read after these answers waits.
        sandbox.script("backend", {.path = "/userinfo", .held = true, .times = SandboxScript::always});
        ASSERT_TRUE(waitFor([&] { return restingButton() != nullptr; }));
        EXPECT_EQ(restingButton()->title(), L10n::returnToPartner());
        EXPECT_TRUE(host.shows(L10n::textPaymentDatePaid()));
        EXPECT_EQ(requestCount("/userinfo"), userInfoReads + 1);
        host.click("schedulePay");
        EXPECT_EQ(std::exchange(outcomes, {}), QStringList{"paidLeft"});

        sandbox.clearScripts("backend");
        sandbox.release("backend");
        ASSERT_TRUE(waitForQuietNetwork());
        host.reopen();
    }
}

TEST_F(SchedulePresenterTest, WithoutUserInfoTheOrderWaitsForATap)
{
    openSignedIn();
    sandbox.script("backend", {.path = "/userinfo", .status = 500});
    host.click("schedulePay");
    ASSERT_TRUE(waitForOrdersSchedule());
    ASSERT_TRUE(waitForText(backendFirstPart));
    time.advance(1s);
    EXPECT_EQ(outcomes, QStringList{});

    host.click("schedulePay");
    // Once the order's record has been read, off the main thread.
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(outcomes, QStringList{"newCard order-1"});
}

TEST_F(SchedulePresenterTest, PreviousCustomersOrderIsNotOfferedToTheNext)
{
    openSignedIn(phones::newCustomer);
    host.click("schedulePay");
    ASSERT_TRUE(waitForOutcome());
    host.click("schedulePay");
    EXPECT_EQ(std::exchange(outcomes, {}), (QStringList{"filling order-1", "filling order-1"}));

    // The first customer leaves by the logout button, and the sign-in screens end the session and begin the next one's.
    host.click("scheduleLogout");
    const auto session = di()->sessionManager();
    session->signingQueue().sync([&session] { session->reset(); });
    storeSignIn(*di(), sandbox, phones::autofill);
    presenter->signInEnded(std::nullopt);
    ASSERT_TRUE(waitFor([this] { return host.find("schedulePay") != nullptr; }));
    EXPECT_EQ(requestCount("/userinfo"), 2u);

    host.click("schedulePay");
    ASSERT_TRUE(waitFor([this] { return outcomes.size() > 1; }));
    EXPECT_EQ(outcomes, (QStringList{"logout order-1", "filling order-2"}));
    EXPECT_EQ(requestCount("/create"), 2u);
}

TEST_F(SchedulePresenterTest, EndOfASignInReloadsOnlyForAnotherCustomerOrAnOrderLeftOnItsForm)
{
    const OrderStatus order = createOrder(phones::newCustomer);
    openLoaded();
    presenter->signInEnded(std::nullopt);
    runMainLoop();
    EXPECT_EQ(requestCount("/userinfo"), 1u);

    presenter->signInEnded(order);
    ASSERT_TRUE(waitForText("3 122,50 ₽"));
    EXPECT_EQ(requestCount("/userinfo"), 2u);
    host.click("schedulePay");
    EXPECT_EQ(outcomes, QStringList{"filling order-1"});
    EXPECT_EQ(requestCount("/create"), 1u);
}

TEST_F(SchedulePresenterTest, FailedCreationCanBeRetriedAndARevokedSignInAsksForANewOne)
{
    openSignedIn();
    sandbox.script("backend", {.path = "/create", .drop = Drop::beforeHandling});
    host.click("schedulePay");
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(std::exchange(outcomes, {}), QStringList{"error SCHPE1"});

    sandbox.call("backend", "revoke_tokens");
    sandbox.call("sso", "revoke_refresh_tokens");
    host.click("schedulePay");
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(outcomes, QStringList{"auth"});
}

TEST_F(SchedulePresenterTest, CreatedOrderIsRoutedByItsStageAndSoIsTheNextTap)
{
    signIn(phones::scored);
    const std::pair<QString, QString> cases[] = {
        {"new", "terminalError"}, {"paid", "paid"}, {"canceled", "canceled"}, {"rejected", "rejected"}};
    for (const auto& [stage, outcome] : cases) {
        openLoaded();
        answerWithStage("/create", stage);
        host.click("schedulePay");
        ASSERT_TRUE(waitForOutcome());
        host.click("schedulePay");
        EXPECT_EQ(std::exchange(outcomes, {}), (QStringList{outcome, outcome})) << stage.toStdString();
    }
    EXPECT_EQ(requestCount("/create"), std::size(cases));
}

TEST_F(SchedulePresenterTest, OrderUnderScoringIsResumedOnceAndPaidWithTheResumedAmount)
{
    openSignedIn();
    answerWithStage("/create", "filling");
    answerWithStage("/resume", "payment", true);
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/resume"));
    host.click("schedulePay");

    sandbox.release("backend");
    ASSERT_TRUE(waitForText("Оплатить 777 ₽"));
    time.advance(1s);
    EXPECT_EQ(outcomes, QStringList{"newCard scripted"});
    EXPECT_EQ(requestCount("/resume"), 1u);
}

TEST_F(SchedulePresenterTest, OtherEndsOfAResumeLeaveTheOrderAsItWas)
{
    openSignedIn();
    answerWithStage("/create", "filling");
    const std::pair<QString, QString> cases[] = {
        {"paid", "paid"}, {"rejected", "rejected"}, {"canceled", "canceled"}, {"nonsense", "error SCHPE1"}};
    for (const auto& [stage, outcome] : cases) {
        answerWithStage("/resume", stage);
        host.click("schedulePay");
        ASSERT_TRUE(waitForOutcome());
        EXPECT_EQ(std::exchange(outcomes, {}), QStringList{outcome});
    }
}

TEST_F(SchedulePresenterTest, LogoutStopsFollowingTheScoring)
{
    openSignedIn();
    answerWithStage("/create", "filling");
    answerWithStage("/resume", "rejected", true);
    host.click("schedulePay");
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/resume"));
    host.click("scheduleLogout");
    sandbox.release("backend");

    answerWithStage("/resume", "canceled");
    host.click("schedulePay");
    ASSERT_TRUE(waitFor([this] { return outcomes.size() > 1; }));
    EXPECT_EQ(outcomes, (QStringList{"logout scripted", "canceled"}));
}

} // namespace
} // namespace parvelo::test
