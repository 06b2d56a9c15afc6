#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/records/AwaitRecords.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <tuple>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;

/// A request of the payment during which the host's process ends.
struct KillPoint {
    std::string name;
    Route route;
    QString service;
    QString path;
    /// How many such requests pass before the one that is cut.
    int passing = 0;
};

/// Each request that may move money, or report that it has, on its way through the purchase.
const std::vector<KillPoint> killPoints{
    {"Charge", routes::savedCard, "acquiring", "/Charge"},
    {"FinishAuthorize", routes::newCard, "acquiring", "/FinishAuthorize"},
    {"ChallengeCallback", routes::challenge, "acquiring", "/Submit3DSAuthorizationV2"},
    {"OlderChallengeCallback", routes::olderChallenge, "acquiring", "/Submit3DSAuthorization"},
    // The slow bank takes the money at the second look.
    {"PaymentState", routes::slowBank, "acquiring", "/GetState", 1},
    {"PaymentReport", routes::savedCard, "backend", "/fill"},
    {"PaymentCompletion", routes::savedCard, "backend", "/complete"},
};

/// What the host's process keeps of the customer when it is started again.
struct Restart {
    std::string name;
    /// Without a Secret Service the sign-in ends with the process.
    bool keepsSignIn;
};

const std::vector<Restart> restarts{{"SignedIn", true}, {"SigningInAgain", false}};

/// When the acquirer tells the backend of a payment that has taken money.
struct Notification {
    std::string name;
    /// Only after the customer has come back, as a real acquirer's own request may.
    bool isLate;
};

const std::vector<Notification> notifications{{"", false}, {"NotifiedLate", true}};

using KilledRequest = std::tuple<KillPoint, Restart, Notification>;

std::string nameOf(const KilledRequest& each)
{
    return std::get<KillPoint>(each).name + std::get<Restart>(each).name + std::get<Notification>(each).name;
}

/// The server acts on the request while the host's window and coordinator go, and the answer is never sent.
class KilledRequestTest : public FaultFixture, public ::testing::WithParamInterface<KilledRequest> {
protected:
    void killThePurchaseInIt()
    {
        const auto& point = std::get<KillPoint>(GetParam());
        prepare(point.route);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        if (std::get<Notification>(GetParam()).isLate)
            sandbox.setSwitch("acquiring", "notification", "late");
        if (point.passing > 0)
            sandbox.script(point.service, {.method = "POST", .path = point.path, .times = point.passing});
        sandbox.script(point.service,
                       {.method = "POST", .path = point.path, .drop = Drop::afterHandling, .held = true});
        startPurchase();
        const auto arrivals = static_cast<std::size_t>(point.passing) + 1;
        buyer.goOnUntil([&] { return sandbox.requests(point.service, point.path).size() >= arrivals; });

        ASSERT_NO_FATAL_FAILURE(endTheHostWhileHeld(point.service));
        if (!std::get<Restart>(GetParam()).keepsSignIn)
            Parvelo::shared().logout();
    }
};

TEST_P(KilledRequestTest, TheSameOrderInANewWindowIsChargedOnceAndEndsAsTheMoneyDid)
{
    ASSERT_NO_FATAL_FAILURE(killThePurchaseInIt());
    ASSERT_EQ(charges(), 1) << "the server has not acted on the request";

    host.reopen();
    startPurchase();
    buyer.goOnTo(Screen::paid);
    host.saveScreen(QString::fromStdString("faults-restart-" + nameOf(GetParam())));
    buy();

    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.requests("backend", "/register_link").size(),
              std::get<Restart>(GetParam()).keepsSignIn ? 0U : 1U);

    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(Purchase, KilledRequestTest,
                         ::testing::Combine(::testing::ValuesIn(killPoints), ::testing::ValuesIn(restarts),
                                            ::testing::ValuesIn(notifications)),
                         [](const auto& each) { return nameOf(each.param); });

/// A charge that takes money while the backend has not yet heard of it.
class UnreportedChargeTest : public FaultFixture {
protected:
    void SetUp() override
    {
        prepare(route);
        sandbox.setSwitch("acquiring", "notification", "late");
    }

    /// Holds the answer of the purchase's charge until the acquiring host is released.
    void holdTheCharge(Drop drop = Drop::never)
    {
        sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .drop = drop, .held = true});
        startPurchase();
        buyer.goOnUntil([&] { return !sandbox.requests("acquiring", "/Charge").empty(); });
    }

    /// The app dies while the acquirer acts on its charge, before the answer comes back: the backend never hears of it.
    void leaveTheChargeUnreported()
    {
        holdTheCharge(Drop::afterHandling);
        ASSERT_NO_FATAL_FAILURE(endTheHostWhileHeld("acquiring"));
    }

    /// Starts the order again in a reopened window, with the script given to the service, and goes on until the next
    /// request of the script's path has come. Gives how many such requests had come before.
    std::size_t restartUntilRequested(const QString& service, const SandboxScript& script)
    {
        sandbox.script(service, script);
        const std::size_t before = sandbox.requests(service, script.path).size();
        host.reopen();
        startPurchase();
        buyer.goOnUntil([&] { return sandbox.requests(service, script.path).size() > before; });
        return before;
    }

    /// The next look at the payment, which the acquirer keeps until it is released and then treats as `drop` says.
    static SandboxScript heldLookUp(Drop drop = Drop::never)
    {
        return {.method = "POST", .path = "/GetState", .drop = drop, .held = true};
    }

    /// Starts the order again while a left purchase still looks at its payment, and goes on until the start waits for
    /// that look or has ended. The pay button spins while the schedule reads the order again, and comes to rest on the
    /// order as read: the spinner that the customer's tap then brings is the look's.
    /// Gives the number of results before the start.
    std::size_t startWhileTheLeftPurchaseLooks()
    {
        const std::size_t ends = results.size();
        startPurchase();
        bool hasRested = false;
        buyer.goOnUntil([&] {
            const QWidget* pay = findOnTop(host, "schedulePay");
            const bool isLooking = hasRested && pay && !pay->isEnabled();
            hasRested = hasRested || (pay && pay->isEnabled());
            return isLooking || results.size() > ends;
        });
        return ends;
    }

    Route route = routes::savedCard;
};

TEST_F(UnreportedChargeTest, AnotherCustomerOfTheMachineIsNeverChargedForTheOrder)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());
    ASSERT_EQ(charges(), 1);

    const ParveloPaymentConfiguration owner = configuration;
    becomeAnotherCustomer();
    host.reopen();
    startPurchase();
    // The schedule's order is refused, and says why, rather than offering a retry that can never pay.
    buyer.goOnTo(Screen::paidByAnotherCustomer);
    EXPECT_EQ(buyer.errorCount(), 0);
    buy();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(charges(), 1);
    const QStringList refusals = sandbox.refusals();
    EXPECT_FALSE(refusals.isEmpty());
    EXPECT_EQ(refusals.filter("/create: another customer has paid this order"), refusals);

    configuration = owner;
    signIn(phones::scored);
    payTheSameOrder(refusals);
}

TEST_F(UnreportedChargeTest, ALookUpThatEndsAtTheDeadlineOffersNoPaymentAndALaterStartPays)
{
    settings.requestTimeout = std::chrono::seconds(5);
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());
    ASSERT_EQ(charges(), 1);

    // Every look trickles, the abandoned purchase's own included, so that the restart's look-up is one of them.
    const ConsoleMessages console;
    restartUntilRequested(
        "acquiring",
        {.method = "POST", .path = "/GetState", .trickle = std::chrono::seconds(1), .times = SandboxScript::always});
    QElapsedTimer waiting;
    waiting.start();
    buyer.goOnUntil([&] { return screenOf(host) == Screen::paymentsUnchecked || !results.empty(); });
    EXPECT_LE(waiting.elapsed(), 8000);
    // The money may be taken, which nothing here knows: the customer is offered no payment and promised no result, and
    // the merchant told which look failed.
    EXPECT_EQ(screenOf(host), Screen::paymentsUnchecked);
    host.saveScreen("faults-restart-look-up-failed");
    EXPECT_EQ(console.linesWith("ParveloSDK:"), QStringList());
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    const QStringList lines = console.linesWith("ParveloSDK:");
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QRegularExpression("the payment \\d+ is left pending: asking the acquirer about it "
                                                     "ended with \\w+ -?\\d+")))
        << lines[0].toStdString();
    expectNoScreenLeft();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    sandbox.clearScripts("acquiring");
    host.reopen();
    payTheSameOrder();
}

TEST_F(UnreportedChargeTest, PayHeldDownUntilTheLookUpHasFailedLooksNoMoreAndALaterStartPays)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());

    const std::size_t looksBefore = restartUntilRequested("acquiring", heldLookUp(Drop::beforeHandling));
    // The customer presses pay while the look-up runs, and lets go once its error screen has come.
    const QPoint pay = host.frameOf(findOnTop(host, "schedulePay")).center();
    host.mouseDown(pay);
    sandbox.release("acquiring");
    ASSERT_TRUE(waitUntil([&] { return screenOf(host) == Screen::paymentsUnchecked; }));
    host.mouseUp(pay);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore + 1);

    host.reopen();
    payTheSameOrder();
}

TEST_F(UnreportedChargeTest, AStartWhileALeftPurchaseStillLooksWaitsForThatLookAndPays)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());

    const std::size_t looksBefore = restartUntilRequested("acquiring", heldLookUp(Drop::beforeHandling));
    // Left before the look has told how the earlier payment ended: the host waits for that payment.
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);

    const std::size_t ends = startWhileTheLeftPurchaseLooks();
    EXPECT_EQ(results.size(), ends) << "The start did not wait for the left purchase's look-up";
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore + 1);

    sandbox.release("acquiring");
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore + 2);
    expectOneChargeOnceTheBackendHears();
}

TEST_F(UnreportedChargeTest, APurchaseLeftWhileItsLookUpRunsStillReportsTheMoneyToTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());

    const std::size_t completions = sandbox.requests("backend", "/complete").size();
    restartUntilRequested("acquiring", heldLookUp());
    // Left before the look has told how the earlier payment ended: the host waits for that payment.
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);

    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());
    // The acquirer's notification has not come: the report alone has paid the order.
    EXPECT_EQ(sandbox.requests("backend", "/complete").size(), completions + 1);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

TEST_F(UnreportedChargeTest, AStartWhileALeftPurchaseReportsTheMoneyItsLookFoundEndsPendingAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());

    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    const std::size_t reports = restartUntilRequested("backend", {.method = "POST", .path = "/fill", .held = true});
    // Left before the backend has heard of the money that the look found: the host waits for that payment.
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);

    // The report hangs until its deadline; the new start is told of the money without waiting for it.
    const std::size_t ends = results.size();
    startPurchase();
    buyer.goOnUntil([&] { return results.size() > ends; });
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("backend", "/fill").size(), reports + 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore + 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    sandbox.release("backend");
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

// The new start comes while the left purchase still waits for the acquirer's answer, which then finds the money.
TEST_F(UnreportedChargeTest, AStartWaitingForALeftPurchasesLookEndsPendingOnceItFindsTheMoneyNotOnceItReports)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());
    sandbox.script("backend", {.method = "POST", .path = "/fill", .held = true});
    const std::size_t reports = sandbox.requests("backend", "/fill").size();
    const std::size_t looksBefore = restartUntilRequested("acquiring", heldLookUp());
    // Left before the look has told how the earlier payment ended: the host waits for that payment.
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);

    const std::size_t ends = startWhileTheLeftPurchaseLooks();
    ASSERT_EQ(results.size(), ends) << "The start did not wait for the left purchase's look-up";

    // The report hangs until its deadline.
    sandbox.release("acquiring");
    buyer.goOnUntil([&] { return results.size() > ends; });
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("backend", "/fill").size(), reports + 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore + 1);
    sandbox.release("backend");
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

TEST_F(UnreportedChargeTest, ARestartDuringTheLookUpLeavesThePaymentToTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());

    restartUntilRequested("acquiring", heldLookUp(Drop::afterHandling));
    ASSERT_NO_FATAL_FAILURE(endTheHostWhileHeld("acquiring"));
    Parvelo::shared().logout();

    host.reopen();
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(soundResult(), success);
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

// The backend has heard of the charge by the acquirer's notification, and the sign-in finds the order paid: the record
// has done its work, and stays only as the order's settled mark.
TEST_F(UnreportedChargeTest, AnOrderThatTheSignInFindsPaidSettlesItsRecord)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());
    sandbox.call("acquiring", "deliver_notifications");
    Parvelo::shared().logout();

    host.reopen();
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_TRUE(sandbox.requests("acquiring", "/GetState").empty());
    const auto record = awaitFind(*PaymentRecords::standard(), paymentRecordOrderKey(configuration)).value();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->settledAt) << "the record of a paid order is left to be asked about again";
}

TEST_F(UnreportedChargeTest, ASecondPurchaseOfTheOrderInTheSameProcessWaitsForTheFirst)
{
    holdTheCharge();

    HostWindow otherWindow;
    UnguidedCustomer otherBuyer{otherWindow, time};
    std::optional<ParveloPaymentCoordinatorResult> otherResult;
    ParveloPaymentCoordinator other(configuration, otherWindow.widget());
    other.onFinish = [&](ParveloPaymentCoordinatorResult result) { otherResult = result; };
    other.start();
    otherBuyer.goOnUntil([&] { return otherResult.has_value(); });
    EXPECT_EQ(otherResult, pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    sandbox.release("acquiring");
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

TEST_F(UnreportedChargeTest, ADestroyedCoordinatorLeavesNoScreenAndTheNextStartSettlesItsCharge)
{
    holdTheCharge(Drop::afterHandling);

    // The host lets go of the purchase and keeps its window.
    coordinator.reset();
    EXPECT_TRUE(waitFor([this] { return buyer.livingScreenCount() == 0; }));
    EXPECT_EQ(screenOf(host), Screen::shop);
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());
    ASSERT_EQ(charges(), 1) << "the acquirer has not acted on the charge";

    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(soundResult(), success);
    expectOneChargeOnceTheBackendHears();
}

/// A charge that the bank keeps, neither taking the money nor refusing it, until it is settled.
class BankHeldChargeTest : public UnreportedChargeTest {
protected:
    BankHeldChargeTest() { route.savedCard = cards::stuck; }
};

TEST_F(BankHeldChargeTest, APaymentStillWithTheBankAtARestartEndsPendingAndIsReportedOnceItSettles)
{
    ASSERT_NO_FATAL_FAILURE(leaveTheChargeUnreported());

    host.reopen();
    startPurchase();
    buyer.goOnUntil([&] { return !results.empty(); });
    EXPECT_EQ(waitForResult(), pending);
    expectNoScreenLeft();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    const QStringList payments = sandbox.state("acquiring")["payments"].toObject().keys();
    ASSERT_EQ(payments.size(), 1);
    sandbox.call("acquiring", "settle", {{"payment_id", payments.front()}, {"status", "CONFIRMED"}});
    host.reopen();
    payTheSameOrder();
}

class UnansweredPayingRequestTest : public FaultFixture, public ::testing::WithParamInterface<PayingRequest> {};

// The acquirer has not seen the request, and so still has the payment as opened, which nothing on this side can tell
// from one it will act on late: the restart finishes the same payment by its id at once, within the request's
// deadline, and the acquirer acts on only one of the two.
TEST_P(UnansweredPayingRequestTest, ARestartFinishesTheSamePaymentAtOnceAndIsChargedOnce)
{
    const PayingRequest& request = GetParam();
    prepare(request.route);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    sandbox.script("acquiring", {.method = "POST", .path = request.path, .drop = Drop::beforeHandling, .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", request.path).empty(); });
    const QDateTime sent = time.now();
    coordinator.reset();
    host.destroy();
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());
    ASSERT_EQ(charges(), 0);

    const QDateTime deadline =
        sent.addSecs(std::chrono::duration_cast<std::chrono::seconds>(settings.requestTimeout).count());
    host.reopen();
    startPurchase();
    buyer.goOnTo(Screen::paid);
    ASSERT_LT(time.now(), deadline) << "The restart waited for the request's deadline";
    buy();
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(Purchase, UnansweredPayingRequestTest, ::testing::ValuesIn(payingRequests),
                         [](const auto& each) { return each.param.name; });

// The version check comes before the paying request: a payment left in NEW at it has taken nothing, and the next
// start finishes it at once by its id rather than wait out a deadline or open another.
TEST_F(FaultFixture, AProcessEndedAtTheVersionCheckLeavesAPaymentThatTheNextStartFinishesAtOnce)
{
    prepare(routes::newCard);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    sandbox.script("acquiring",
                   {.method = "POST", .path = "/Check3dsVersion", .drop = Drop::beforeHandling, .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", "/Check3dsVersion").empty(); });
    ASSERT_NO_FATAL_FAILURE(endTheHostWhileHeld("acquiring"));
    ASSERT_TRUE(sandbox.requests("acquiring", "/FinishAuthorize").empty());

    host.reopen();
    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

} // namespace
} // namespace parvelo::test
