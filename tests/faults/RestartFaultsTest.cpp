#include "ParveloSDK/Parvelo.h"
#include "tests/faults/FaultFixture.h"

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

using KilledRequest = std::tuple<KillPoint, Restart>;

std::string nameOf(const KilledRequest& each)
{
    return std::get<KillPoint>(each).name + std::get<Restart>(each).name;
}

/// The server acts on the request while the host's window and coordinator go, and the answer is never sent.
class KilledRequestTest : public FaultFixture, public ::testing::WithParamInterface<KilledRequest> {
protected:
    void killThePurchaseInIt()
    {
        const auto& point = std::get<KillPoint>(GetParam());
        prepare(point.route);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        if (point.passing > 0)
            sandbox.script(point.service, {.method = "POST", .path = point.path, .times = point.passing});
        sandbox.script(point.service,
                       {.method = "POST", .path = point.path, .drop = Drop::afterHandling, .held = true});
        startPurchase();
        const auto arrivals = static_cast<std::size_t>(point.passing) + 1;
        buyer.goOnUntil([&] { return sandbox.requests(point.service, point.path).size() >= arrivals; });

        coordinator.reset();
        host.destroy();
        sandbox.release(point.service);
        ASSERT_TRUE(waitForQuietNetwork());
        if (!std::get<Restart>(GetParam()).keepsSignIn)
            Parvelo::shared().logout();
    }
};

TEST_P(KilledRequestTest, TheSameOrderInANewWindowIsChargedOnceAndEndsAsTheMoneyDid)
{
    killThePurchaseInIt();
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
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Purchase, KilledRequestTest,
                         ::testing::Combine(::testing::ValuesIn(killPoints), ::testing::ValuesIn(restarts)),
                         [](const auto& each) { return nameOf(each.param); });

class DestroyedCoordinatorTest : public FaultFixture {};

TEST_F(DestroyedCoordinatorTest, LeavesNoScreenAndAPaymentUnderWayIsChargedOnceWhenTheOrderStartsAgain)
{
    prepare(routes::savedCard);
    sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .drop = Drop::afterHandling, .held = true});
    startPurchase();
    buyer.goOnUntil([this] { return !sandbox.requests("acquiring", "/Charge").empty(); });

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
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

} // namespace
} // namespace parvelo::test
