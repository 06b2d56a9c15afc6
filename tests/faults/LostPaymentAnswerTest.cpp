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

/// A request that may take the customer's money.
struct PayingRequest {
    std::string name;
    Route route;
    QString path;
};

const std::vector<PayingRequest> payingRequests{
    {"Charge", routes::savedCard, "/Charge"},
    {"FinishAuthorize", routes::newCard, "/FinishAuthorize"},
};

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
        EXPECT_EQ(result, failure);
        EXPECT_EQ(charges(), 0);
    }
    EXPECT_EQ(sandbox.requests("acquiring", request().path).size(), 1U);

    startPurchase();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::shop; });
    std::ignore = waitForResult();
    EXPECT_EQ(charges(), 1);
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(orderStages(), QStringList{"paid"});
}

INSTANTIATE_TEST_SUITE_P(All, LostPaymentAnswerTest,
                         ::testing::Combine(::testing::ValuesIn(payingRequests), ::testing::ValuesIn(losses)), nameOf);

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
