#include "tests/faults/FaultFixture.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <iostream>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;
using HostResult = ParveloPaymentCoordinatorResult;

/// Short enough to keep the test quick, long enough for every answer that does not trickle.
constexpr auto requestTimeout = 5s;
/// What the SDK needs besides the deadline to show the next screen.
constexpr auto slack = 3s;
/// The look at a payment whose outcome is unknown ends within this, its last request included.
constexpr auto longestPolling = 120s;

struct SlowRequest {
    std::string name;
    Route route;
    QString service;
    QString path;
    /// The acquirer's switch `callbackFault`: the challenge's result is lost after the acquirer has acted on it.
    std::optional<QString> callbackFault;
    /// How many such requests trickle.
    int times = 1;
    /// The longest the customer may wait for a way on once the request is sent.
    std::chrono::seconds bound = requestTimeout + slack;
    std::vector<HostResult> results = {success};
};

const std::vector<SlowRequest> slowRequests{
    {"Create", routes::savedCard, "backend", "/create"},
    {"Resume", routes::savedCard, "backend", "/resume"},
    {"TokenRefresh", routes::savedCard, "sso", "/token"},
    {"Configuration", routes::savedCard, "configuration", ".json"},
    {"PaymentReport", routes::savedCard, "backend", "/fill", {}, 1, requestTimeout + slack, {success, pending}},
    {"PaymentCompletion", routes::savedCard, "backend", "/complete", {}, 1, requestTimeout + slack, {success, pending}},
    // The issuer's page hands the challenge's result over to the acquirer in the web view.
    {"ChallengeCallback", routes::challenge, "acquiring", "/Submit3DSAuthorizationV2"},
    {"PaymentStateAfterALostAnswer",
     routes::challenge,
     "acquiring",
     "/GetState",
     "cutBody",
     SandboxScript::always,
     longestPolling,
     {pending}},
};

/// Whether the customer has something to do other than wait: a screen whose main button works, or a page. Each of
/// these purchases goes on past the request, so the shop is still behind the first screen, and an issuer's page is
/// one whose result is on its way.
bool offersAWayOn(const HostWindow& host)
{
    const Screen screen = screenOf(host);
    if (screen == Screen::shop || screen == Screen::waiting || screen == Screen::paymentProgress
        || screen == Screen::challenge)
        return false;
    const QString button = mainButtonOf(screen);
    const QWidget* widget = button.isEmpty() ? nullptr : findOnTop(host, button);
    return button.isEmpty() || (widget && widget->isEnabled());
}

class SlowAnswerTest : public FaultFixture, public ::testing::WithParamInterface<SlowRequest> {
protected:
    [[nodiscard]] bool hasArrived() const { return !sandbox.requests(GetParam().service, GetParam().path).empty(); }
};

TEST_P(SlowAnswerTest, AnAnswerOfOneByteASecondEndsAtTheDeadlineAndTheResultAgreesWithTheMoney)
{
    const SlowRequest& slow = GetParam();
    prepare(slow.route);
    settings.requestTimeout = requestTimeout;
    if (slow.callbackFault)
        sandbox.setSwitch("acquiring", "callbackFault", *slow.callbackFault);
    sandbox.script(slow.service, {.path = slow.path, .trickle = 1s, .times = slow.times});
    startPurchase();

    buyer.goOnUntil([this] { return hasArrived(); });
    QElapsedTimer waiting;
    waiting.start();
    QElapsedTimer sinceLastLook;
    sinceLastLook.start();
    buyer.goOnUntil([&] {
        // An issuer's page loads within a time of the SDK's clock, which here moves only when the customer waits.
        if (screenOf(host) == Screen::challenge)
            time.advance(std::chrono::milliseconds(sinceLastLook.elapsed()));
        sinceLastLook.restart();
        return offersAWayOn(host);
    });
    const double seconds = static_cast<double>(waiting.elapsed()) / 1000;
    std::cout << slow.name << ": after " << seconds << " s and " << sandbox.requests(slow.service, slow.path).size()
              << " requests, a screen with \"" << mainButtonOf(screenOf(host)).toStdString() << "\"\n";
    EXPECT_LE(seconds, static_cast<double>(slow.bound.count()));

    buy();
    const auto result = soundResult();
    EXPECT_THAT(result, ::testing::Optional(::testing::AnyOfArray(slow.results)));
    EXPECT_EQ(charges(), result == dismissed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(All, SlowAnswerTest, ::testing::ValuesIn(slowRequests),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
