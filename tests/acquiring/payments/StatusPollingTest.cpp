/*
 * Checks how the controller finds out what became of a payment whose paying request did not settle
 * it. It asks for the state at starts three seconds apart, within a number of attempts, and ends
 * as finished, cancelled, failed or unsettled. Most tests hand over a payment by answering its
 * charge, then alternate between answering state requests and moving the clock. The others sort
 * errors into lost and definite answers, and test the helper that spaces the requests.
 */
#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/api/errors/NetworkError.h"
#include "kits/acquiring/payments/status/MoneyReturnedError.h"
#include "kits/acquiring/payments/status/RepeatedRequestHelper.h"
#include "platform/core/TransportError.h"
#include "tests/acquiring/payments/ScriptedPaymentFixture.h"

namespace parvelo::acquiring {
namespace {

using namespace std::chrono_literals;
using enum PaymentStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class StatusPollingTest : public ScriptedPaymentFixture {
protected:
    // A charge is the shortest way to a known status, with no 3DS step between. If the status is
    // not final and attempts remain, the first state request has already gone when this returns.
    void handOver(PaymentStatus status, const QString& paymentId = "7")
    {
        controller->performFinishPayment(paymentId, parentPayment, std::nullopt);
        acquirer->charges.answer(ChargePayload{status, state(status, paymentId)});
    }

    // A reference to the acquirer's own recorder, so assigning an empty value to it clears the
    // recorded calls there.
    ScriptedCalls<GetPaymentStateData, GetPaymentStatePayload>& requests = acquirer->stateRequests;
};

TEST_F(StatusPollingTest, AFinalStateNeedsNoRequestAndAnyOtherIsUnsettledWithoutAttempts)
{
    // With no attempts the polling gives up before its first request, so the outcome depends on
    // the charge's answer alone.
    makeController({}, 0);
    const std::pair<PaymentStatus, QString> cases[] = {
        {authorized, "finished AUTHORIZED"},
        {confirmed, "finished CONFIRMED"},
        {cancelled, "cancelled"},
        {rejected, "failed 123002"},
        {deadlineExpired, "failed 123001"},
        // The money went back: a failure of its own, not a polling that gave up.
        {reversed, "failed 1"},
        {refunded, "failed 1"},
        {completed, "unsettled COMPLETED"},
        {reversing, "unsettled REVERSING"},
        {refundedPartial, "unsettled PARTIAL_REFUNDED"},
    };
    for (const auto& [status, outcome] : cases) {
        handOver(status);
        EXPECT_THAT(outcomes(), ElementsAre(outcome));
        // The outcome text holds only the error's code, and other errors may share code 1, so the
        // type is checked too.
        if (status == reversed || status == refunded) {
            EXPECT_TRUE(owner->error.value().is<MoneyReturnedError>());
        }
    }
    EXPECT_EQ(requests.count(), 0u);
}

TEST_F(StatusPollingTest, MoneyHandedBackEndsAtTheLookThatFindsItAsAFailureThatSaysSo)
{
    for (const PaymentStatus status : {reversed, refunded}) {
        makeController({});
        // Calls from the previous round would otherwise spoil the count of one below.
        requests = {};
        handOver(authorizing);
        requests.answer(state(status));
        // Long enough for many more looks, so the single request shows that the polling stopped.
        time.advance(60s);
        EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
        const auto* returned = owner->error.value().as<MoneyReturnedError>();
        ASSERT_TRUE(returned);
        EXPECT_EQ(returned->status, status);
        EXPECT_EQ(requests.count(), 1u);
    }
}

TEST_F(StatusPollingTest, AsksTenTimesWithStartsThreeSecondsApart)
{
    handOver(new_);
    for (std::size_t sent = 1; sent < 10; ++sent) {
        time.advance(1s);
        requests.answer(state(new_));
        // The pause runs from the start of a request, not from its answer: 1 s for the answer and
        // 1.99 s of waiting make 2.99 s, so nothing is sent until the 10 ms that follow.
        time.advance(1990ms);
        ASSERT_EQ(requests.count(), sent);
        time.advance(10ms);
        ASSERT_EQ(requests.count(), sent + 1);
    }
    EXPECT_THAT(outcomes(), IsEmpty());
    // This answers the tenth request. The minute after it shows that there is no eleventh.
    requests.answer(state(new_));
    time.advance(60s);
    EXPECT_THAT(outcomes(), ElementsAre("unsettled NEW"));
    // An expired deadline fails with the same code; here the word "unsettled" tells the two apart.
    EXPECT_EQ(owner->error.value().code(), 123001);
    EXPECT_EQ(requests.count(), 10u);
}

TEST_F(StatusPollingTest, AFailedRequestSpendsAnAttemptAndTheLastOneIsReported)
{
    handOver(authorizing);
    for (int attempt = 1; attempt <= 10; ++attempt) {
        // The codes run from 501 to 510, so the 510 expected below can only come from the last
        // attempt. No look brought a state, so the reported status is still the charge's own.
        requests.answer(std::unexpected(Error("server", 500 + attempt)));
        time.advance(3s);
    }
    EXPECT_THAT(outcomes(), ElementsAre("unsettled AUTHORIZING"));
    EXPECT_EQ(owner->error.value().code(), 510);
    EXPECT_EQ(requests.count(), 10u);
}

TEST_F(StatusPollingTest, SlowAnswersEndThePollingWithinTwoMinutesAsEachLookHasOnlyWhatIsLeft)
{
    // Each answer comes as late as the transport lets it, or is its time-out: 40 s, or what the look is left.
    constexpr auto requestTime = 40s;
    const Result<GetPaymentStatePayload> timedOut = std::unexpected(TransportError{TransportErrorCode::timedOut});
    // The reported error follows the last look: its own error if it failed, the code for giving up
    // if it brought a state that is not final.
    const std::pair<Result<GetPaymentStatePayload>, int> answers[] = {
        {timedOut, static_cast<int>(TransportErrorCode::timedOut)},
        {state(authorizing), 123001},
    };
    for (const auto& [answer, errorCode] : answers) {
        makeController({});
        const QDateTime start = time.now();
        handOver(authorizing);
        // Reads the owner's list directly, as outcomes() would empty it. The bound of ten keeps
        // the loop finite should the polling not end.
        for (std::size_t sent = 1; owner->outcomes.isEmpty() && sent <= 10; ++sent) {
            ASSERT_EQ(requests.count(), sent);
            // The limit travels with the request and shrinks as time is used up. Looks of at most
            // 40 s, starting at 0, 40 and 80 s at the latest, are over by 120 s.
            const Seconds timeLimit = requests.last().data.timeLimit.value();
            time.advance(std::min<Seconds>(requestTime, timeLimit));
            EXPECT_LE(start.msecsTo(time.now()), 120'000);
            // The next look starts at once: more than the pause has passed since this one did.
            requests.answer(answer);
        }
        EXPECT_THAT(outcomes(), ElementsAre("unsettled AUTHORIZING"));
        EXPECT_EQ(owner->error.value().code(), errorCode);
        EXPECT_EQ(requests.count(), 3u);
        requests = {};
    }
}

TEST_F(StatusPollingTest, AfterALostPayingAnswerAPaymentStillNewHasTakenNoMoneyOnlyOnceItsDeadlineHasPassed)
{
    const Error cut = NetworkError::transportError(TransportError{TransportErrorCode::networkConnectionLost});
    // The deadline is 40 + 5 = 45 s after the charge went. The twelfth look starts at 10 + 11 × 3
    // = 43 s, still too early to trust NEW; the thirteenth, at 46 s, is the first one past it.
    const std::vector<Result<GetPaymentStatePayload>> untouched(13, state(new_));
    // Failed looks do spend attempts, so ten of them end the polling at 10 + 9 × 3 = 37 s, before
    // the deadline, and the payment stays unsettled.
    const std::vector<Result<GetPaymentStatePayload>> unknown(10, std::unexpected(cut));
    const std::pair<std::vector<Result<GetPaymentStatePayload>>, QString> cases[] = {
        // The charge's paying window is its 40 s and a slack of 5 s: thirteen looks, from 10 s to 46 s after it went,
        // and none spends an attempt.
        {untouched, "failed 1"},
        {{state(new_), state(authorizing), state(confirmed)}, "finished CONFIRMED"},
        {{state(rejected)}, "failed 123002"},
        // Cancelled by the acquirer, not by the customer.
        {{state(new_), state(cancelled)}, "failed 123002"},
        {unknown, "unsettled NEW"},
    };
    for (const auto& [answers, outcome] : cases) {
        makeController({});
        requests = {};
        controller->performFinishPayment("7", parentPayment, std::nullopt);
        // Part of the paying window passes before the answer is lost, which shows that the window
        // counts from the request.
        time.advance(10s);
        acquirer->charges.answer(std::unexpected(cut));
        for (const auto& answer : answers) {
            // The answer's offset in its vector is its zero-based index, so each answer must find
            // exactly one more request than the answers before it.
            ASSERT_EQ(requests.count(), static_cast<std::size_t>(&answer - answers.data()) + 1);
            EXPECT_EQ(requests.last().data.paymentId, "7");
            requests.answer(answer);
            time.advance(3s);
        }
        EXPECT_THAT(outcomes(), ElementsAre(outcome));
        // Equality works both ways: no look was left out, and none followed the outcome.
        EXPECT_EQ(requests.count(), answers.size());
        if (outcome == "failed 1") {
            EXPECT_TRUE(owner->error.value().is<UnansweredPaymentError>());
        }
    }
}

TEST(LostPaymentAnswerTest, OnlyARequestThatMayHaveReachedTheAcquirerUnansweredIsALostAnswer)
{
    const auto transport = [](TransportErrorCode code) { return NetworkError::transportError(TransportError{code}); };
    // False covers requests that failed before they were sent or connected, cancelled ones, and
    // definite refusals such as 403, 429 or an API failure. True covers errors that leave open
    // whether the payment was taken, so its state has to be asked for.
    const std::pair<Error, bool> cases[] = {
        {transport(TransportErrorCode::timedOut), true},
        {transport(TransportErrorCode::networkConnectionLost), true},
        {transport(TransportErrorCode::cannotParseResponse), true},
        {NetworkError::serverError(502), true},
        {NetworkError::serverError(303), true},
        {NetworkError::serverError(403), false},
        {NetworkError::serverError(429), false},
        {NetworkError::emptyResponse(), true},
        {APIError::invalidResponse(), true},
        {APIError::failure({.errorCode = 1051}), false},
        {transport(TransportErrorCode::cannotConnectToHost), false},
        {transport(TransportErrorCode::serverCertificateUntrusted), false},
        {transport(TransportErrorCode::cancelled), false},
        {NetworkError::failedToCreateRequest(Error("request", 1)), false},
        {Error("encryption", 1), false},
    };
    for (const auto& [error, isLost] : cases) {
        // The table's rows have no names, so the message identifies the failing one by domain and
        // code.
        EXPECT_EQ(mayHaveReachedTheAcquirer(error), isLost) << error.domain().toStdString() << ' ' << error.code();
    }
}

TEST_F(StatusPollingTest, TwoPaymentsHaveAttemptsAndWaitsOfTheirOwn)
{
    makeController({}, 2);
    handOver(new_, "1");
    requests.answer(state(new_, "1"));
    // Offsets the second payment by 1 s: the second looks are then due at 3 s and 4 s. With a
    // shared wait, the newer payment's look would displace the older one's.
    time.advance(1s);
    handOver(new_, "2");
    requests.answer(state(new_, "2"));

    time.advance(2s);
    EXPECT_EQ(requests.last().data.paymentId, "1");
    // Each payment is now on the second of its two attempts. A shared count would have run out
    // before this.
    requests.answer(state(deadlineExpired, "1"));
    time.advance(1s);
    EXPECT_EQ(requests.last().data.paymentId, "2");
    requests.answer(state(authorized, "2"));
    EXPECT_THAT(outcomes(), ElementsAre("failed 123001", "finished AUTHORIZED"));
}

TEST_F(StatusPollingTest, EndsWithTheController)
{
    handOver(new_, "1");
    requests.answer(state(new_, "1"));
    // The first payment is now waiting out its pause and the second has a request on its way, so
    // the reset meets both situations.
    handOver(new_, "2");
    controller.reset();

    // The recorder still holds this completion after the controller is gone, and calling it must
    // report nothing.
    requests.answer(state(confirmed, "2"));
    time.advance(60s);
    EXPECT_EQ(requests.count(), 2u);
    EXPECT_THAT(outcomes(), IsEmpty());
}

TEST(RepeatedRequestHelperTest, ANewerActionReplacesAWaitingOneAndALateOneRunsAtOnce)
{
    test::ManualTime time;
    RepeatedRequestHelper helper(3s);
    QString runs;
    for (const QChar name : QString("abc")) {
        // "a" runs at once at 0 s, "b" at 1 s has to wait until 3 s, and "c" at 2 s takes its
        // place, so "ac" is complete at 3 s. The name is captured by value because the action may
        // run after its loop step has ended.
        helper.executeWithWaitingIfNeeded([&runs, name] { runs += name; });
        time.advance(1s);
    }
    EXPECT_EQ(runs, "ac");

    // The clock is now at 7 s, 4 s after "c" ran, so "d" needs no wait and runs inside the call.
    time.advance(4s);
    helper.executeWithWaitingIfNeeded([&] { runs += 'd'; });
    EXPECT_EQ(runs, "acd");
}

} // namespace
} // namespace parvelo::acquiring
