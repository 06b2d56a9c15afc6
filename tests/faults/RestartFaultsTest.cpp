#include "tests/faults/FaultFixture.h"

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

void PrintTo(const KillPoint& point, std::ostream* out)
{
    *out << point.name;
}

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

/// The server acts on the request while the host's window and coordinator go, and the answer is never sent.
class KilledRequestTest : public FaultFixture, public ::testing::WithParamInterface<KillPoint> {
protected:
    void killThePurchaseInIt()
    {
        const KillPoint& point = GetParam();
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
    }
};

TEST_P(KilledRequestTest, TheSameOrderInANewWindowIsChargedOnceAndEndsAsTheMoneyDid)
{
    killThePurchaseInIt();
    ASSERT_EQ(charges(), 1) << "the server has not acted on the request";

    host.reopen();
    startPurchase();
    buyer.goOnTo(Screen::paid);
    host.saveScreen(QString::fromStdString("faults-restart-" + GetParam().name));
    buy();

    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Purchase, KilledRequestTest, ::testing::ValuesIn(killPoints),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
