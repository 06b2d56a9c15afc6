#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"

#include <QJsonObject>

#include <tuple>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;

/// Short, so that a request held past it ends soon.
constexpr auto requestTimeout = 5s;
/// How long after its deadline the acquirer acts on the held request.
constexpr auto lateness = 40s;

/// How the customer pays again after the lost answer.
enum class Retry { inThePurchase, atTheNextStart, atTheNextStartAfterTheLateAct };

using LateRequest = std::tuple<PayingRequest, Retry>;

std::string nameOf(const ::testing::TestParamInfo<LateRequest>& info)
{
    constexpr const char* retries[] = {"InThePurchase", "AtTheNextStart", "AtTheNextStartAfterTheLateAct"};
    return std::get<PayingRequest>(info.param).name + retries[static_cast<int>(std::get<Retry>(info.param))];
}

// The acquirer takes the paying request in and acts on it only well after its deadline, as a slow one may: the SDK
// cannot tell it from one that never came, so it tells no failure, and a retry finishes the same payment by its id,
// which the acquirer acts on only once.
class LatePayingRequestTest : public FaultFixture, public ::testing::WithParamInterface<LateRequest> {
protected:
    [[nodiscard]] static const PayingRequest& request() { return std::get<PayingRequest>(GetParam()); }
    [[nodiscard]] std::size_t payingRequests() const
    {
        return sandbox.requests("acquiring", "/Charge").size()
               + sandbox.requests("acquiring", "/FinishAuthorize").size();
    }
    void actLate()
    {
        time.advance(lateness);
        sandbox.release("acquiring");
        ASSERT_TRUE(waitForQuietNetwork());
    }
};

TEST_P(LatePayingRequestTest, IsChargedOnceAndNoFailureIsToldBeforeTheMoneyMoved)
{
    const Retry retry = std::get<Retry>(GetParam());
    const ConsoleMessages console;
    prepare(request().route);
    settings.requestTimeout = requestTimeout;
    sandbox.setSwitch("acquiring", "notification", "late");
    sandbox.script("acquiring", {.method = "POST", .path = request().path, .held = true, .late = true});
    startPurchase();
    buyer.goOnUntil([this] { return !sandbox.requests("acquiring", request().path).empty(); });
    buyer.goOnUntil([this] { return screenOf(host) != Screen::paymentProgress; });
    ASSERT_EQ(screenOf(host), Screen::paymentOpen);
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen(QString::fromStdString("faults-late-paying-request-" + request().name));
    const QString firstPayment = sandbox.state("acquiring")["payments"].toObject().keys().value(0);

    if (retry == Retry::inThePurchase) {
        buyer.goOnTo(Screen::paid);
        buy();
        EXPECT_EQ(soundResult(), success);
        // The retry paid the order: no payment is left to wait for.
        EXPECT_EQ(console.linesWith("is left pending"), QStringList());
        actLate();
    } else {
        buyer.leave();
        EXPECT_EQ(soundResult(), pending);
        EXPECT_EQ(console.linesWith("the purchase ended with failure"), QStringList());
        EXPECT_FALSE(console.linesWith("the payment " + firstPayment + " is left pending").isEmpty())
            << console.lines().join('\n').toStdString();
        if (retry == Retry::atTheNextStartAfterTheLateAct) {
            actLate();
            ASSERT_TRUE(waitUntil([this] { return charges() == 1; }));
        }
        startPurchase();
        buyer.goOnTo(Screen::paid);
        buy();
        EXPECT_EQ(waitForResult(), success);
        if (retry == Retry::atTheNextStart) {
            actLate();
        }
    }
    // One payment, paid once: the request that came second was answered with the payment's state.
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(sandbox.state("acquiring")["payments"].toObject().keys(), QStringList{firstPayment});
    EXPECT_EQ(payingRequests(), retry == Retry::atTheNextStartAfterTheLateAct ? 1U : 2U);
    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(All, LatePayingRequestTest,
                         ::testing::Combine(::testing::ValuesIn(payingRequests),
                                            ::testing::Values(Retry::inThePurchase, Retry::atTheNextStart,
                                                              Retry::atTheNextStartAfterTheLateAct)),
                         nameOf);

} // namespace
} // namespace parvelo::test
