#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/flow/QuietNetwork.h"

#include <gmock/gmock.h>

#include <QDateTime>

#include <tuple>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;
using HostResult = ParveloPaymentCoordinatorResult;
using testing::AnyOf;
using testing::Optional;

/// Short, so that an answer held past it ends the request soon.
constexpr auto requestTimeout = 5s;
/// The looks at a payment whose outcome is unknown end within this, their last request included.
constexpr auto longestPolling = 120s;

/// How its answer is lost, and whether the acquirer has acted on it by then.
struct Loss {
    std::string name;
    SandboxScript script;
    bool hasActed;
};

const std::vector<Loss> losses{
    {"CutAfterItActed", {.drop = Drop::afterHandling}, true},
    {"BodyCutAfterItActed", {.drop = Drop::midBody}, true},
    {"CutBeforeItActed", {.drop = Drop::beforeHandling}, false},
    {"AnsweredPastTheDeadline", {.held = true}, true},
};

using LostPayment = std::tuple<PayingRequest, Loss>;

std::string nameOf(const ::testing::TestParamInfo<LostPayment>& info)
{
    return std::get<PayingRequest>(info.param).name + std::get<Loss>(info.param).name;
}

// The backend hears of the money only when the acquirer's notification comes, so it answers a failure report with the
// order still open, as a real one does.
class LostPaymentAnswerTest : public FaultFixture, public ::testing::WithParamInterface<LostPayment> {
protected:
    [[nodiscard]] static const PayingRequest& request() { return std::get<PayingRequest>(GetParam()); }
    [[nodiscard]] static const Loss& loss() { return std::get<Loss>(GetParam()); }

    [[nodiscard]] bool hasArrived() const { return !sandbox.requests("acquiring", request().path).empty(); }
};

TEST_P(LostPaymentAnswerTest, TheResultAgreesWithTheMoneyWithinThePollingAndTheOrderIsNeverChargedTwice)
{
    prepare(request().route);
    settings.requestTimeout = requestTimeout;
    sandbox.setSwitch("acquiring", "notification", "late");
    SandboxScript script = loss().script;
    script.method = "POST";
    script.path = request().path;
    sandbox.script("acquiring", script);
    startPurchase();
    buyer.goOnUntil([this] { return hasArrived(); });
    const QDateTime sent = time.now();

    buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress; });
    EXPECT_LE(sent.secsTo(time.now()), std::chrono::seconds(longestPolling).count());
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen(QString::fromStdString("faults-lost-payment-answer-" + nameOf({GetParam(), 0})));
    buyer.leave();
    sandbox.release("acquiring");

    const auto result = soundResult();
    if (loss().hasActed) {
        EXPECT_THAT(result, Optional(AnyOf(success, pending)));
        EXPECT_EQ(charges(), 1);
    } else {
        // The request may yet be acted on: nothing is final, and the next start finishes the same payment.
        EXPECT_EQ(result, pending);
        EXPECT_EQ(charges(), 0);
    }
    EXPECT_EQ(sandbox.requests("acquiring", request().path).size(), 1U);

    startTheSameOrderAndExpectOneCharge();
}

INSTANTIATE_TEST_SUITE_P(All, LostPaymentAnswerTest,
                         ::testing::Combine(::testing::ValuesIn(payingRequests), ::testing::ValuesIn(losses)), nameOf);

/// An answer by which the acquirer refuses a paying request that it has not acted on.
struct Refusal {
    std::string name;
    SandboxScript script;
};

const std::vector<Refusal> refusals{
    {"ClientError",
     {.status = 403, .body = R"({"Success": false, "ErrorCode": "9999", "Message": "Неверные параметры"})"}},
    {"Declined",
     {.status = 200,
      .body =
          R"({"Success": false, "ErrorCode": "9999", "Message": "Неверные параметры", "TerminalKey": "ParveloSandbox"})"}},
};

using RefusedPayment = std::tuple<PayingRequest, Refusal>;

class RefusedPaymentTest : public FaultFixture, public ::testing::WithParamInterface<RefusedPayment> {};

TEST_P(RefusedPaymentTest, IsDeclinedAtOnceWithoutALookAtThePayment)
{
    const auto& [request, refusal] = GetParam();
    prepare(request.route);
    settings.requestTimeout = requestTimeout;
    SandboxScript script = refusal.script;
    script.method = "POST";
    script.path = request.path;
    sandbox.script("acquiring", script);
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", request.path).empty(); });
    const QDateTime sent = time.now();
    buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress; });
    EXPECT_LT(sent.secsTo(time.now()), std::chrono::seconds(requestTimeout).count());
    EXPECT_TRUE(sandbox.requests("acquiring", "/GetState").empty());
    buyer.leave();
    EXPECT_EQ(soundResult(), failure);
    EXPECT_EQ(charges(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, RefusedPaymentTest,
                         ::testing::Combine(::testing::ValuesIn(payingRequests), ::testing::ValuesIn(refusals)),
                         [](const auto& each) {
                             return std::get<PayingRequest>(each.param).name + std::get<Refusal>(each.param).name;
                         });

/// A state in which the acquirer itself ends a payment that took no money.
struct Ended {
    std::string name;
    QString status;
};

using EndedPayment = std::tuple<PayingRequest, Ended>;

class EndedMeanwhileTest : public FaultFixture, public ::testing::WithParamInterface<EndedPayment> {};

// The answer is lost before the acquirer acts, and the acquirer ends the payment while it is looked at: no bank page
// was ever shown, so the end names none.
TEST_P(EndedMeanwhileTest, IsADeclineThatNamesNoBankPage)
{
    const auto& [request, ended] = GetParam();
    const ConsoleMessages console;
    prepare(request.route);
    settings.requestTimeout = requestTimeout;
    sandbox.script("acquiring", {.method = "POST", .path = request.path, .drop = Drop::beforeHandling});
    sandbox.script("acquiring", {.path = "/GetState", .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", "/GetState").empty(); });
    const QString id = sandbox.state("acquiring")["payments"].toObject().keys().last();
    sandbox.call("acquiring", "settle", {{"payment_id", id}, {"status", ended.status}});
    sandbox.release("acquiring");
    buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress; });
    EXPECT_EQ(screenOf(host), Screen::paymentFailed);
    buyer.leave();
    EXPECT_EQ(soundResult(), failure);
    EXPECT_EQ(charges(), 0);
    EXPECT_THAT(console.linesWith("closed the bank's page"), ::testing::IsEmpty());
    EXPECT_EQ(console.linesWith("the purchase ended with failure: paymentFailed").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, EndedMeanwhileTest,
    ::testing::Combine(::testing::ValuesIn(payingRequests),
                       ::testing::Values(Ended{"Cancelled", "CANCELLED"}, Ended{"Rejected", "REJECTED"})),
    [](const auto& each) { return std::get<PayingRequest>(each.param).name + std::get<Ended>(each.param).name; });

class LateActingAcquirerTest : public FaultFixture, public ::testing::WithParamInterface<PayingRequest> {};

// The request's last bytes reach the acquirer after its deadline, which the transport counts from a little after the
// request went: until its paying window has passed, a payment still NEW has not been acted on yet.
TEST_P(LateActingAcquirerTest, APayingRequestThatReachesTheAcquirerJustAfterItsDeadlineChargesOnce)
{
    constexpr auto shortTimeout = 2s;
    const PayingRequest& request = GetParam();
    prepare(request.route);
    settings.requestTimeout = shortTimeout;
    sandbox.setSwitch("acquiring", "notification", "late");
    sandbox.script("acquiring",
                   {.method = "POST", .path = request.path, .drop = Drop::afterHandling, .held = true, .late = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", request.path).empty(); });

    // The SDK's clock stands still while the transport gives up: the first look comes as the request's answer is lost.
    ASSERT_TRUE(waitUntil([this] { return !sandbox.requests("acquiring", "/GetState").empty(); }));
    time.advance(shortTimeout + 1s);
    ASSERT_TRUE(waitUntil([this] { return sandbox.requests("acquiring", "/GetState").size() == 2; }));
    EXPECT_EQ(screenOf(host), Screen::paymentProgress);
    sandbox.release("acquiring");
    ASSERT_TRUE(waitUntil([this] { return charges() == 1; }));

    buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress; });
    buyer.leave();
    EXPECT_THAT(soundResult(), Optional(AnyOf(success, pending)));
    EXPECT_EQ(sandbox.requests("acquiring", request.path).size(), 1U);
    startTheSameOrderAndExpectOneCharge();
}

INSTANTIATE_TEST_SUITE_P(All, LateActingAcquirerTest, ::testing::ValuesIn(payingRequests),
                         [](const auto& each) { return each.param.name; });

class LongRequestTimeoutTest : public FaultFixture {};

// A look may take what is left of the two minutes, but one that is answered at once leaves room for the next, also
// with the longest deadline that the settings take.
TEST_F(LongRequestTimeoutTest, ASlowBankIsStillAskedAgainAndThePurchaseEndsPaid)
{
    prepare(routes::slowBank);
    settings.requestTimeout = ParveloSettings::longestRequestTimeout;
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();

    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), 2U);
    EXPECT_EQ(charges(), 1);
}

} // namespace
} // namespace parvelo::test
