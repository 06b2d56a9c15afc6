/*
 * Takes payments from the re-read of the order to their last sheet and checks together what the
 * customer sees, how the coordinator ends, what the servers were asked and which events were sent.
 * A test that needs an exact moment scripts an answer as held, starts the payment, waits until the
 * request has arrived, acts on the screen and then releases the answer. A script therefore has to
 * be in place before the step that sends its request. Long waits are passed by moving the
 * fixture's clock. The sandbox keeps its records for the whole test, so repeated payments add up
 * in them.
 */
#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Acquiring/IAcquiringFacade.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Payment/PaymentFailure/WithTheBankCoordinator.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ReaderView.h"
#include "tests/support/RecordedLogs.h"
#include "tests/support/Wait.h"
#include "tests/support/records/AwaitRecords.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;

class PaymentProgressTest : public PaymentFixture {
protected:
    // Only the backend's order moves. The OrderStatus in the test keeps its old stage, so a
    // payment started with it has stale data, as after a change made elsewhere.
    void setStage(const OrderStatus& order, const QString& stage)
    {
        sandbox.call("backend", "set_stage", {{"app_id", order.orderStatusResponse.appId}, {"stage", stage}});
    }

    // One request uses the failure up, so a retry gets the sandbox's usual answer unless another
    // failure is set.
    void failNext(const QString& path) { sandbox.script("backend", {.path = path, .status = 500, .body = "{}"}); }

    /// Starts a payment whose money is taken, but whose answer does not come until the acquirer is released.
    Results<PaymentProgressCoordinator> payAndHold()
    {
        sandbox.script("acquiring", {.path = "v2/FinishAuthorize", .held = true});
        const auto results = pay(payableOrder());
        // Without this wait the test's next tap could come before the paying request has gone out,
        // and would meet an earlier step of the payment.
        EXPECT_TRUE(sandbox.waitForRequests("acquiring", "v2/FinishAuthorize"));
        return results;
    }
};

// The record keeps the challenge's life with the paying window of the request that may carry its result: the sheet
// names only the whole minutes left of the challenge itself, and none in its last one.
TEST(WithTheBankMinutesTest, NameNoMoreThanIsLeftOfTheChallenge)
{
    const Seconds requestTimeout{40};
    const Seconds window = acquiring::payingWindow(requestTimeout);
    // The paying window is taken off and the rest rounded down to whole minutes: window + 119 s
    // leaves 119 s, which is 1 minute, and window + 59 s leaves none to name. One millisecond off
    // the full life already turns 5 into 4.
    const std::pair<Seconds, std::optional<std::int64_t>> cases[] = {
        {acquiring::challengeLife(requestTimeout), 5},
        {acquiring::challengeLife(requestTimeout) - 1ms, 4},
        {window + 120s, 2},
        {window + 119s, 1},
        {window + 60s, 1},
        {window + 59s, std::nullopt},
        {window, std::nullopt},
        {0s, std::nullopt},
    };
    for (const auto& [timeLeft, minutes] : cases) {
        EXPECT_EQ(withTheBankMinutes(timeLeft, requestTimeout), minutes) << timeLeft.count();
    }
    // The request's time-out goes into both the life and the window taken from it, so a time-out
    // of 120 s still gives the full five minutes.
    EXPECT_EQ(withTheBankMinutes(acquiring::challengeLife(Seconds{120}), Seconds{120}), 5);
}

// A payment step that finds the record of the order's earlier payment asks the acquirer about it before it sends
// anything, which may take the request's time-out: meanwhile its caption says so, to the eye and to a reader, rather
// than that it pays. Here the acquirer does not answer, so nothing is paid.
TEST_F(PaymentProgressTest, SaysWhileItLooksAtTheEarlierPayment)
{
    const OrderStatus order = payableOrder();
    const BRKOrderStatusResponse& response = order.orderStatusResponse;
    // The record is built from the same configuration and response that the payment will use; with
    // any other values the payment might not recognise it as one of this order's.
    const PaymentRecord earlier{
        .orderKey = paymentRecordOrderKey(configuration),
        .customer = paymentRecordCustomer(configuration, response),
        .appId = response.appId,
        .terminalKey = response.terminal,
        .publicKey = response.publicKey,
    };
    {
        // The block lets the claim go before pay() starts, and what stays behind is the note that
        // payment 700001 was opened, as an earlier attempt would leave it.
        const auto claim = awaitClaim(*di()->paymentRecords(), earlier);
        ASSERT_TRUE(claim && *claim);
        ASSERT_TRUE((*claim)->noteOpened("700001"));
    }
    // Held, the request keeps the payment at this step for as long as the test looks at the
    // screen. Released, it answers 500, so the state of the earlier payment stays unknown.
    sandbox.script("acquiring", {.method = "POST", .path = "/GetState", .status = 500, .held = true});
    const auto results = pay(order);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "/GetState"));
    ASSERT_TRUE(waitFor([this] { return host.findText(L10n::checkingEarlierPayment()) != nullptr; }));
    EXPECT_FALSE(host.findText(L10n::isPaying()));
    const std::vector<ReaderNode> nodes = readerView(host.widget());
    EXPECT_TRUE(std::ranges::any_of(nodes, [](const ReaderNode& node) {
        return node.role == QAccessible::Notification && node.name == L10n::checkingEarlierPayment();
    })) << describe(nodes).toStdString();
    host.saveScreen("payment-earlier-payment-look");

    sandbox.release("acquiring");
    ASSERT_TRUE(waitForSheet(L10n::paymentsUncheckedTitle()));
    tap(L10n::returnToPartner());
    EXPECT_EQ(resultOf(results), Outcome::paymentPending);
    // The earlier payment may have taken the money, so an unknown state must end as pending, with
    // no new payment opened beside it.
    EXPECT_TRUE(sandbox.requests("acquiring", "/Init").empty());
}

TEST_F(PaymentProgressTest, ChargesOnceAndEndsAfterThePaidSheet)
{
    const OrderStatus order = payableOrder();
    const RecordedLogs logs;
    const auto results = pay(order);

    ASSERT_TRUE(waitForSheet(L10n::orderPaidTitle()));
    host.saveScreen("payment-paid");
    // The payment is over, but the coordinator reports nothing until the customer leaves the
    // sheet.
    EXPECT_TRUE(results->empty());
    tap(L10n::returnToPartner());

    EXPECT_EQ(resultOf(results), Outcome::paymentSuccess);
    EXPECT_EQ(host.topViewController(), host.rootViewController());
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(onlyInit().value("DATA")["Phone"], phones::scored);
    const QJsonObject shown = events("Check_Payment_Shown").at(0);
    EXPECT_EQ(shown["Partner"], configuration.partner.id);
    EXPECT_EQ(shown["Pay_Method"], "New_Card");
    const QJsonObject result = events("Check_Payment_Result").at(0);
    EXPECT_EQ(result["Result"], "success");
    EXPECT_EQ(result["Pay_Method"], "New_Card");
    const QStringList messages = logs.messages();
    // indexOf gives -1 for a missing message. With this index at 0 or more, a greater one for the
    // second message proves both that it was logged and that it came later.
    const auto paid = messages.indexOf("Successfully paid");
    EXPECT_GE(paid, 0) << messages.join(" | ").toStdString();
    EXPECT_GT(messages.indexOf("Notified about payment, result stage: paid"), paid);
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

TEST_F(PaymentProgressTest, AnOrderThatIsNoLongerDueIsNeverCharged)
{
    struct Case {
        QString stage;
        QString text;
        std::optional<Outcome> outcome;
    };
    // Every stage is tried with this one OrderStatus, which still looks payable. Only a fresh read
    // from the backend can tell that the order is no longer due, and it has to come before any
    // request to the acquirer.
    const OrderStatus order = payableOrder();

    for (const auto& [stage, text, outcome] : std::vector<Case>{
             {"paid", L10n::orderPaidTitle(), Outcome::paymentSuccess},
             {"canceled", L10n::errorCancelTitle(), Outcome::orderCancelled},
             {"rejected", L10n::returnToPartner(), Outcome::scoringDenied},
             {"filling", "PPP2", std::nullopt},
         }) {
        SCOPED_TRACE(stage.toStdString());
        setStage(order, stage);
        const auto results = pay(order);
        ASSERT_TRUE(waitForText(text));
        swipeAway();
        // For the "filling" stage nullopt is a result that carries no value. It is not the same as
        // no result, on which resultOf fails by itself.
        EXPECT_EQ(resultOf(results), outcome);
    }
    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

TEST_F(PaymentProgressTest, AnUnreadableAmountOrKeyEndsInAnErrorWithoutAnyRequest)
{
    const OrderStatus order = payableOrder();

    OrderStatus unreadable = order;
    // A word in place of the sum cannot be read as an amount, so the payment stops before the
    // acquirer hears of it. Leaving this error gives a result without an outcome.
    unreadable.orderStatusResponse.paymentInfo.front().amountStr = "free";
    const auto first = pay(unreadable);
    ASSERT_TRUE(waitForText(L10n::errorTitle()));
    tap(L10n::errorTryAgain());
    EXPECT_EQ(resultOf(first), std::nullopt);

    OrderStatus badKey = order;
    // One trailing newline is enough to make the key unusable. This error has its own title, and
    // closing it counts as a failed payment, unlike the unreadable amount above.
    badKey.orderStatusResponse.publicKey += '\n';
    const auto second = pay(badKey);
    ASSERT_TRUE(waitForText(L10n::errorEacqTitle()));
    tap(L10n::commonClose());
    EXPECT_EQ(resultOf(second), Outcome::paymentFailure);

    EXPECT_TRUE(sandbox.requests("acquiring").empty());
}

TEST_F(PaymentProgressTest, AFailedReReadCanBeRetriedClosedOrSwipedAway)
{
    const OrderStatus order = payableOrder();
    // Each call sets a new failure, because the previous payment has used up its own. The error
    // then offers three ways on: Close ends without an outcome, a swipe ends as a failure, and a
    // retry carries the payment through.
    const auto payIntoError = [&] {
        failNext("/resume");
        const auto results = pay(order);
        EXPECT_TRUE(waitForText("PPP1"));
        return results;
    };

    const auto closed = payIntoError();
    tap(L10n::commonClose());
    EXPECT_EQ(resultOf(closed), std::nullopt);

    const auto swiped = payIntoError();
    swipeAway();
    EXPECT_EQ(resultOf(swiped), Outcome::paymentFailure);
    // The re-read comes before the payment is opened, so neither of the two failed attempts may
    // have reached the acquirer.
    EXPECT_EQ(initCount(), 0U);

    payIntoError();
    tap(L10n::errorTryAgain());
    EXPECT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_EQ(charges(), 1);
}

TEST_F(PaymentProgressTest, ARevokedSignInEndsAtOnce)
{
    const OrderStatus order = payableOrder();
    // The order is created first, while the sign-in still works. Both kinds of token have to go:
    // with a valid refresh token left, the SDK could obtain a new access token and pay on.
    sandbox.call("backend", "revoke_tokens");
    sandbox.call("sso", "revoke_refresh_tokens");

    EXPECT_EQ(resultOf(pay(order)), Outcome::authRevoked);
    EXPECT_EQ(initCount(), 0U);
}

TEST_F(PaymentProgressTest, ARevokedSignInUnderTheAlertTakesTheAlertAlong)
{
    const OrderStatus order = payableOrder();
    sandbox.call("backend", "revoke_tokens");
    sandbox.call("sso", "revoke_refresh_tokens");
    sandbox.script("backend", {.path = "/resume", .held = true});
    const auto results = pay(order);
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/resume"));
    tap("navigationRight");
    ASSERT_TRUE(host.findText(L10n::alertPaymentInProgressTitle()));
    sandbox.release("backend");

    // The result arrives although nobody has answered the alert, so the coordinator may not wait
    // for the alert to be dismissed before it ends.
    EXPECT_EQ(resultOf(results), Outcome::authRevoked);
    finishAnimations();
    EXPECT_FALSE(host.findText(L10n::alertPaymentInProgressTitle()));
    EXPECT_EQ(host.topViewController(), host.rootViewController());
    EXPECT_EQ(initCount(), 0U);
}

TEST_F(PaymentProgressTest, NoMoneyIsRecordedAtTheBackendBeforeItIsShown)
{
    const RecordedLogs logs;
    const auto results = pay(payableOrder(), cards::noMoney);

    ASSERT_TRUE(waitForSheet(L10n::errorNoMoneyTitle()));
    host.saveScreen("payment-no-money");
    // The reports are read as soon as the sheet is up and before any tap, so the one found here
    // was sent before the customer saw the failure.
    const auto reports = reportedPayments();
    ASSERT_EQ(reports.size(), 1U);
    const QJsonObject declined = events("Check_Payment_EACQ_Error").at(0);
    EXPECT_EQ(declined["error_code"], "1051");
    EXPECT_EQ(declined["Pay_Method"], "New_Card");
    EXPECT_EQ(events("No_Money_screen_shown").at(0)["Partner"], configuration.partner.id);
    const auto entries = logs.entries();
    const auto notified =
        std::ranges::find(entries, QString("Notified about payment fail"), &reliability::LogEntry::message);
    ASSERT_NE(notified, entries.end());
    // An entry without metadata gives an empty map, so the checks below fail one by one and
    // nothing is read from an empty optional.
    const QVariantMap fail = notified->metadata.value_or(QVariantMap());
    EXPECT_EQ(fail["paymentId"], reports[0]["paymentId"].toVariant());
    EXPECT_EQ(fail["stage"], "payment");
    EXPECT_EQ(fail["paymentAttemptNumber"].toInt(), 1);
    EXPECT_TRUE(fail.contains("time"));
    tap(L10n::returnToPartner());

    EXPECT_EQ(resultOf(results), Outcome::paymentFailure);
    EXPECT_EQ(events("SDK_Closed").at(0)["Screen"], "no_money");
    EXPECT_EQ(charges(), 0);
}

TEST_F(PaymentProgressTest, TheBackendsAnswerOverridesTheAcquirersFailure)
{
    const OrderStatus order = payableOrder();
    sandbox.script("acquiring", {.path = "v2/FinishAuthorize", .held = true});
    pay(order, cards::noMoney);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "v2/FinishAuthorize"));

    // The order becomes paid while the acquirer's refusal is still held back. When the refusal is
    // released, the two disagree, and the customer has to see the backend's answer.
    setStage(order, "paid");
    sandbox.release("acquiring");

    EXPECT_TRUE(waitForText(L10n::orderPaidTitle()));
}

TEST_F(PaymentProgressTest, AnyOtherFailureShowsItsCodeAndOffersAnotherMethod)
{
    // The refusal sits in the body of a 200 answer, so the HTTP status alone would pass for a
    // success. The sheet shows a code of the SDK's own, while the event carries the acquirer's 99.
    sandbox.script("acquiring", {.path = "v2/Init", .status = 200, .body = R"({"Success":false,"ErrorCode":"99"})"});
    const auto results = pay(payableOrder());

    ASSERT_TRUE(waitForSheet(L10n::errorEacqText() + '\n' + L10n::commonErrorCode("PPP3-AF0")));
    host.saveScreen("payment-error");
    tap(L10n::errorChoosePaymentMethod());

    EXPECT_EQ(resultOf(results), Outcome::changePaymentMethodRequested);
    EXPECT_EQ(events("Check_Payment_EACQ_Error").at(0)["error_code"], "99");
}

TEST_F(PaymentProgressTest, AnUnrecordedFailureSurvivesAFailedRetryAndIsNeverPaidAgain)
{
    // The declined payment has to outlive two errors in a row. Its report fails first, which shows
    // PPP4; the retry then fails at the re-read, which shows PPP5; the next retry gets through and
    // reports the same payment again.
    failNext("/fill");
    pay(payableOrder(), cards::noMoney);
    ASSERT_TRUE(waitForText("PPP4"));

    failNext("/resume");
    tap(L10n::errorTryAgain());
    ASSERT_TRUE(waitForText("PPP5"));
    tap(L10n::errorTryAgain());
    ASSERT_TRUE(waitForText(L10n::errorNoMoneyTitle()));

    const auto reports = reportedPayments();
    // The sandbox also records the report it answered with an error, so two are expected. Checking
    // that the id is not empty keeps two blank reports from passing as equal.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_FALSE(reports[0]["paymentId"].toString().isEmpty());
    EXPECT_EQ(reports[1], reports[0]);
    EXPECT_EQ(initCount(), 1U);
}

TEST_F(PaymentProgressTest, AnOrderThatIsNeverConfirmedIsPending)
{
    const auto results = pay(createOrder(phones::staysInPayment));
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/complete"));

    const QString pendingTitle = "Платёж обрабатывается";
    // The pending sheet comes once the wait for the order's confirmation has run out, so the clock
    // is moved until then. The money has been taken by that time, which is why this must not end
    // as a failure.
    ASSERT_TRUE(passTimeUntil([&] { return host.shows(pendingTitle); }));
    swipeAway();

    EXPECT_EQ(resultOf(results), Outcome::paymentPending);
    EXPECT_EQ(charges(), 1);
}

TEST_F(PaymentProgressTest, APaymentLeftUnsettledIsPendingAndOneWhoseMoneyWentBackHasFailed)
{
    const struct {
        QString lastState;
        QString sheetText;
        Outcome outcome;
    } cases[] = {
        {"REVERSED", L10n::errorEacqTitle(), Outcome::paymentFailure},
        {"REFUNDED", L10n::errorEacqTitle(), Outcome::paymentFailure},
        {"AUTHORIZING", "Платёж обрабатывается", Outcome::paymentPending},
    };
    // Slow answers, as on a busy machine, must not cost the polling any of its attempts.
    sandbox.script("acquiring", {.path = "v2/GetState", .delay = 20ms, .times = SandboxScript::always});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.lastState.toStdString());
        // Requests of earlier cases stay in the sandbox's records, so each case counts only what
        // it adds to these two numbers.
        const std::size_t earlierLooks = sandbox.requests("acquiring", "v2/GetState").size();
        const std::size_t earlierReports = reportedPayments().size();
        const ConsoleMessages console;
        const auto results = pay(payableOrder(), cards::stuck);
        ASSERT_TRUE(sandbox.waitForRequests("acquiring", "v2/GetState", earlierLooks + 1));
        // The payment's id is taken from the polling request itself, so settle changes the very
        // payment that is being asked about.
        const QString paymentId = sandbox.requests("acquiring", "v2/GetState").back().json()["PaymentId"].toString();
        sandbox.call("acquiring", "settle", {{"payment_id", paymentId}, {"status", each.lastState}});

        ASSERT_TRUE(passTimeUntil([&] { return host.shows(each.sheetText); }));
        const bool isPending = each.outcome == Outcome::paymentPending;
        // Money handed back ends at the look that finds it; only a state that may still move is asked about ten times.
        const std::size_t looks = sandbox.requests("acquiring", "v2/GetState").size() - earlierLooks;
        if (isPending) {
            EXPECT_EQ(looks, 10U);
        } else {
            // The first look may come before settle has changed the state; the second one then
            // finds the money handed back.
            EXPECT_LE(looks, 2U);
        }
        const QStringList line{"ParveloSDK: the payment " + paymentId + " is left pending: the acquirer last had it as "
                               + each.lastState + ", and asking it ended with KorvoError 123001"};
        // Named once the purchase ends so, not while its sheet offers to pay again.
        EXPECT_EQ(console.linesWith("is left pending"), QStringList());
        EXPECT_EQ(di()->pendingPaymentNote()->line(), isPending ? std::optional(line[0]) : std::nullopt);
        // A pending payment may still succeed, so it must not be reported to the backend as
        // failed. The two cases whose money went back add one report each.
        EXPECT_EQ(reportedPayments().size(), earlierReports + (isPending ? 0 : 1));
        swipeAway();
        EXPECT_EQ(resultOf(results), each.outcome);
    }
    // These totals cover all three cases: one pending result, and two declines in the order of the
    // table.
    const auto reported = eventsBeforeNow("Check_Payment_Result");
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported.front()["Result"], "pending");
    EXPECT_EQ(reported.front()["Pay_Method"], "New_Card");
    const auto declined = eventsBeforeNow("Check_Payment_EACQ_Error");
    ASSERT_EQ(declined.size(), 2U);
    // The backend's analytics hear that the money went back, not that the polling timed out.
    EXPECT_EQ(declined[0]["error_code"], "REVERSED");
    EXPECT_EQ(declined[1]["error_code"], "REFUNDED");
    EXPECT_EQ(charges(), 0);
}

TEST_F(PaymentProgressTest, OnlyAConfirmedCloseLeavesARunningPayment)
{
    const auto results = payAndHold();
    host.saveScreen("payment-progress");

    // The swipe is expected to do nothing while the payment runs; the spinner still being there
    // shows that the screen has stayed.
    swipeAway();
    EXPECT_TRUE(host.find("paymentSpinner"));

    tap("navigationRight");
    host.saveScreen("payment-close-alert");
    // The alert leaves the words of the screen in sight.
    const QWidget* card = host.find("alertTitle");
    // The climb goes from the alert's title up to the scroll view around it, whose frame stands
    // for the whole alert. If there is none, the loop ends at null and the assertion stops the
    // test before the frames are compared.
    while (card && !dynamic_cast<const ui::ScrollView*>(card))
        card = card->parentWidget();
    ASSERT_NE(card, nullptr);
    const QWidget* caption = host.findText(L10n::isPaying());
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(host.frameOf(card).intersects(host.frameOf(caption)));
    tap(L10n::alertPaymentInProgressCancel());
    EXPECT_TRUE(results->empty());

    tap("navigationRight");
    tap(L10n::alertPaymentInProgressClose());
    EXPECT_EQ(resultOf(results), Outcome::userClosed);
}

TEST_F(PaymentProgressTest, ASuccessUnderTheAlertTakesTheAlertsPlace)
{
    const auto results = payAndHold();
    tap("navigationRight");
    sandbox.release("acquiring");

    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_FALSE(host.findText(L10n::alertPaymentInProgressTitle()));
    // Once the payment has ended, the same button asks nothing and closes the screen with the
    // payment's own outcome.
    tap("navigationRight");
    EXPECT_EQ(resultOf(results), Outcome::paymentSuccess);
}

TEST_F(PaymentProgressTest, AnOutcomeWhileTheCancelledAlertFadesStillShowsItsSheet)
{
    const OrderStatus order = payableOrder();
    sandbox.script("backend", {.path = "/resume", .status = 500, .body = "{}", .held = true});
    const auto results = pay(order);
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/resume"));
    tap("navigationRight");

    // The clock stands still, so the alert is still fading when the failure is logged and reported.
    const RecordedLogs logs;
    // host.click leaves the fade unfinished. tap would play it to its end, and the failure would
    // then arrive with no alert in its way.
    host.click(L10n::alertPaymentInProgressCancel());
    sandbox.release("backend");
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::count(logs.entries(), reliability::Log::Level::error, &reliability::LogEntry::level) > 0;
    }));

    ASSERT_TRUE(waitForText("PPP1"));
    finishAnimations();
    tap(L10n::errorTryAgain());
    ASSERT_TRUE(waitForText(L10n::orderPaidTitle()));
    EXPECT_EQ(charges(), 1);
}

TEST_F(PaymentProgressTest, AChallengeThatArrivesUnderTheAlertStillEndsTheSpinner)
{
    sandbox.script("acquiring", {.path = "v2/FinishAuthorize", .held = true});
    const auto results = pay(payableOrder(), cards::challengeV1);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "v2/FinishAuthorize"));
    tap("navigationRight");
    sandbox.release("acquiring");
    ASSERT_TRUE(waitFor([this] { return host.find("threeDSWebView") != nullptr; }));
    finishAnimations();
    // The button now belongs to the challenge's page. Closing it must lead to the sheet and not
    // back to a spinner, though the challenge came while the alert was up.
    tap("navigationRight");

    ASSERT_TRUE(waitForSheet(L10n::withTheBankTitle()));
    EXPECT_FALSE(host.findText(L10n::alertPaymentInProgressTitle()));
    tap(L10n::returnToPartner());
    EXPECT_EQ(resultOf(results), Outcome::paymentPending);
}

TEST_F(PaymentProgressTest, ASuccessNeedsNoSheetUnlessThePartnerWantsOne)
{
    // This has to come before payAndHold, which creates the order itself. With no sheet to show,
    // the success must also take away the open alert and end the coordinator without another tap.
    overrideConfig({{"isSuccessScreenNeed", false}});
    const auto results = payAndHold();
    tap("navigationRight");
    sandbox.release("acquiring");

    EXPECT_EQ(resultOf(results), Outcome::paymentSuccess);
    EXPECT_EQ(host.topViewController(), host.rootViewController());
}

TEST_F(PaymentProgressTest, NoChargeBeginsWhileTheClosedScreenSlidesAway)
{
    const OrderStatus order = payableOrder();
    sandbox.script("backend", {.path = "/resume", .held = true});
    const auto results = pay(order);
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/resume"));
    const auto leavingScreen = host.topViewController();

    tap("navigationRight");
    tap(L10n::alertPaymentInProgressClose());
    ASSERT_EQ(resultOf(results), Outcome::userClosed);
    sandbox.release("backend");

    // Something that must not happen cannot be waited for, so the released answer gets 500 ms to
    // do harm. A delegate on the facade would mean that a payment had begun after the customer
    // closed the screen.
    EXPECT_FALSE(waitUntil([this] { return di()->acquiringFacade()->delegate() != nullptr; }, 500ms));
}

// The issuer's result may have left the closed page, or come by the issuer's own way, while the challenge lives: the
// sheet says so, names when the order may be paid again, and offers only the way back to the shop; a second start of
// the order says the same at once and opens no payment.
TEST_F(PaymentProgressTest, ClosingTheChallengeEndsTheSpinnerAndLeavesThePaymentWithTheBank)
{
    const OrderStatus order = payableOrder();
    // Only the first pass has a challenge page to close. The second finds the record the first one
    // left and goes straight to the sheet, so both passes together may open one payment.
    for (int start = 0; start < 2; ++start) {
        const auto results = pay(order, cards::challengeV1);
        if (start == 0) {
            ASSERT_TRUE(passTimeUntil([this] { return host.find("threeDSWebView") != nullptr; }));
            tap("navigationRight");
        }
        ASSERT_TRUE(waitForSheet(L10n::withTheBankTitle()));
        // Less than the challenge's five minutes is left of it once its page has shown.
        EXPECT_TRUE(host.findText(L10n::withTheBankText(4)));
        EXPECT_FALSE(host.findText(L10n::errorChoosePaymentMethod()));
        host.saveScreen(QString("payment-with-the-bank-%1").arg(start));
        tap(L10n::returnToPartner());
        EXPECT_EQ(resultOf(results), Outcome::paymentPending);
    }
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(charges(), 0);
}

// The acquirer opened the challenge as it handled the paying request, whose answer came 35 s later: once its page has
// shown for 30 s, at most 3 min 55 s are left of the challenge, which the sheet names as such, not as the 4 minutes
// that would be left from the answer's reading.
TEST_F(PaymentProgressTest, TheMinutesNamedOfAChallengeCountFromItsRequestsGoingNotItsSlowAnswer)
{
    sandbox.script("acquiring", {.path = "v2/FinishAuthorize", .held = true});
    const auto results = pay(payableOrder(), cards::challengeV1);
    ASSERT_TRUE(sandbox.waitForRequests("acquiring", "v2/FinishAuthorize"));
    // These 35 s pass while the answer is held. With the 30 s added later, 300 - 35 - 30 = 235 s
    // are left, which is 3 whole minutes; counted from the answer it would be 270 s, which is 4.
    time.advance(35s);
    const Seconds answered = time.clock().uptime();
    sandbox.release("acquiring");
    ASSERT_TRUE(passTimeUntil([this] { return host.find("threeDSWebView") != nullptr; }));
    ASSERT_LT(time.clock().uptime() - answered, Seconds(30));
    // The time that passed while waiting for the page is taken off, so that exactly 30 s lie
    // behind the answer: if the wait took 2 s, 28 s are added. The assertion before this keeps the
    // difference above zero.
    time.advance(Seconds(30) - (time.clock().uptime() - answered));
    tap("navigationRight");

    ASSERT_TRUE(waitForSheet(L10n::withTheBankTitle()));
    EXPECT_TRUE(host.findText(L10n::withTheBankText(3)));
    EXPECT_FALSE(host.findText(L10n::withTheBankText(4)));
    tap(L10n::returnToPartner());
    EXPECT_EQ(resultOf(results), Outcome::paymentPending);
}

} // namespace

} // namespace parvelo::test
