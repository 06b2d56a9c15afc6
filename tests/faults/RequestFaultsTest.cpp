#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"

#include <gmock/gmock.h>

#include <tuple>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;
using HostResult = ParveloPaymentCoordinatorResult;

struct Fault {
    std::string name;
    SandboxScript script;
};

/// The server has acted on the request, which is the dangerous way to lose a connection.
const Fault dropped{"Dropped", {.drop = Drop::afterHandling}};
const Fault serverError{"ServerError", {.status = 500, .body = "Internal Server Error"}};
const Fault malformed{"Malformed", {.status = 200, .body = R"({"Success": true, "stage": "paid", "Status": "CONF)"}};
const Fault noAnswer{"Unanswered", {.held = true}};

const std::vector failures{dropped, serverError, malformed};
const std::vector faults{dropped, serverError, malformed, noAnswer};

struct Request {
    std::string name;
    Route route;
    QString service;
    QString path;
    QString method;
    /// What the host may hear when the customer gives up on it.
    std::vector<HostResult> whenAbandoned = {dismissed};
    /// What the host may hear when it fails and the customer goes on.
    std::vector<HostResult> whenFailed = {success};
};

/// Requests of the SDK's own, whose failure it notices.
const std::vector<Request> calls{
    {"Configuration", routes::savedCard, "configuration", ".json", "GET", {dismissed}},
    {"RegisterLink", routes::signIn, "backend", "/register_link", "POST", {dismissed}},
    {"CodeExchange", routes::signIn, "sso", "/token", "POST", {dismissed}},
    {"CreateAfterSignIn", routes::signIn, "backend", "/create", "POST", {dismissed}},
    {"TokenRefresh", routes::savedCard, "sso", "/token", "POST", {dismissed}},
    {"UserInfo", routes::savedCard, "backend", "/userinfo", "GET", {dismissed}},
    {"Create", routes::savedCard, "backend", "/create", "POST", {dismissed}},
    {"ScoringForm", routes::scoring, "backend", "/fill", "POST", {dismissed}},
    {"ScoringPoll", routes::scoring, "backend", "/resume", "POST", {dismissed}},
    // Once the backend has acted on it, it refuses the form, and the customer can only close its error.
    {"ScoringCompletion", routes::scoring, "backend", "/complete", "POST", {dismissed}, {success, failure}},
    {"OrderBeforePayment", routes::savedCard, "backend", "/resume", "POST", {pending}},
    {"Init", routes::savedCard, "acquiring", "/Init", "POST", {pending}},
    {"Charge", routes::savedCard, "acquiring", "/Charge", "POST", {pending}},
    {"VersionCheck", routes::newCard, "acquiring", "/Check3dsVersion", "POST", {pending}},
    {"FinishAuthorize", routes::newCard, "acquiring", "/FinishAuthorize", "POST", {pending}},
    {"PaymentState", routes::slowBank, "acquiring", "/GetState", "POST", {pending}},
    {"FailureReport", routes::secondCard, "backend", "/fill", "POST", {pending}},
    // The acquirer's notification settles the order that the report has missed.
    {"PaymentReport", routes::savedCard, "backend", "/fill", "POST", {pending}},
    {"PaymentCompletion", routes::savedCard, "backend", "/complete", "POST", {pending}, {success, pending}},
};

/// Requests of a web page, whose failure may leave the customer with a useless page and its close button.
const std::vector<Request> pages{
    {"SmsPage", routes::signIn, "sso", "", "GET", {dismissed}},
    {"SmsCode", routes::signIn, "sso", "", "POST", {dismissed}},
    // The page the customer leaves may have had the issuer's result leave it: the payment stays with the bank.
    {"ChallengePage", routes::challenge, "issuer", "/v2/challenge", "POST", {pending}},
    // The acquirer has acted on the held result: whether the polling or the customer ends first, money is not lost.
    {"ChallengeCallback", routes::challenge, "acquiring", "/Submit3DSAuthorizationV2", "POST", {success, pending}},
    {"OlderChallengePage", routes::olderChallenge, "issuer", "/v1/challenge", "POST", {pending}},
    {"OlderChallengeCallback",
     routes::olderChallenge,
     "acquiring",
     "/Submit3DSAuthorization",
     "POST",
     {success, pending}},
};

/// The issuer's hidden look at the browser and its report to the acquirer, for which nobody waits.
const std::vector<Request> hiddenPages{
    {"MethodPage", routes::challenge, "issuer", "/method", "POST"},
    {"MethodNotification", routes::challenge, "acquiring", "/Complete3DSMethodv2", "POST"},
};

using RequestFault = std::tuple<Request, Fault>;

std::string nameOf(const ::testing::TestParamInfo<RequestFault>& info)
{
    return std::get<Request>(info.param).name + std::get<Fault>(info.param).name;
}

class RequestFaultFixture : public FaultFixture, public ::testing::WithParamInterface<RequestFault> {
protected:
    [[nodiscard]] static const Request& request() { return std::get<Request>(GetParam()); }

    void runIntoTheFault()
    {
        prepare(request().route);
        sandbox.setSwitch("sso", "skipSmsStep", request().name != "SmsCode");
        SandboxScript script = std::get<Fault>(GetParam()).script;
        script.method = request().method;
        script.path = request().path;
        sandbox.script(request().service, script);
        startPurchase();
        buyer.goOnUntil([this] { return hasArrived(); });
    }

private:
    [[nodiscard]] bool hasArrived() const
    {
        const auto arrived = sandbox.requests(request().service, request().path);
        return std::ranges::find(arrived, request().method, &RecordedRequest::method) != arrived.end();
    }
};

using FailedRequestTest = RequestFaultFixture;

TEST_P(FailedRequestTest, CustomerGoesOnAndPaysOnce)
{
    constexpr int toleratedErrors = 2;
    const ConsoleMessages console;
    runIntoTheFault();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::shop || buyer.errorCount() > toleratedErrors; });
    buyer.leave();

    const auto result = soundResult();
    EXPECT_THAT(result, ::testing::Optional(::testing::AnyOfArray(request().whenFailed)));
    EXPECT_EQ(charges(), result == dismissed || result == failure ? 0 : 1);
    EXPECT_EQ(console.linesWith("error screen").size(), buyer.errorScreenCount())
        << console.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Calls, FailedRequestTest,
                         ::testing::Combine(::testing::ValuesIn(calls), ::testing::ValuesIn(failures)), nameOf);
INSTANTIATE_TEST_SUITE_P(Pages, FailedRequestTest,
                         ::testing::Combine(::testing::ValuesIn(hiddenPages), ::testing::ValuesIn(faults)), nameOf);

using LeftAfterAnErrorTest = RequestFaultFixture;

// An error screen is no word that the payment failed: a customer who closes the first one while money may have moved
// must not have the host told of a failure.
TEST_P(LeftAfterAnErrorTest, TheHostHearsNoFailureOfAPaymentThatTookMoney)
{
    runIntoTheFault();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::shop || buyer.errorScreenCount() > 0; });
    buyer.leave();
    sandbox.release(request().service);
    ASSERT_TRUE(waitForQuietNetwork());

    const auto result = soundResult();
    ASSERT_NE(result, std::nullopt);
    if (charges() > 0) {
        EXPECT_THAT(*result, ::testing::AnyOf(success, pending)) << buyer.errorScreenCount() << " error screens";
    }
}

/// The requests after which the acquirer may hold the customer's money.
const std::vector<Request> paymentCalls = [] {
    const auto first = std::ranges::find(calls, "Charge", &Request::name);
    return std::vector<Request>(first, calls.end());
}();

INSTANTIATE_TEST_SUITE_P(Calls, LeftAfterAnErrorTest,
                         ::testing::Combine(::testing::ValuesIn(paymentCalls), ::testing::ValuesIn(failures)), nameOf);

/// A request whose failure the customer tries again from, and the screen that the retry leads to once it works.
struct RetriedStep {
    std::string request;
    Screen next;
};

const std::vector<RetriedStep> retriedSteps{
    {"Configuration", Screen::schedule},
    {"Create", Screen::schedule},
    {"ScoringForm", Screen::paymentMethods},
};

/// Each row's request, failed once by the server.
const std::vector<RequestFault> retriedFaults = [] {
    std::vector<RequestFault> each;
    for (const RetriedStep& step : retriedSteps)
        each.emplace_back(*std::ranges::find(calls, step.request, &Request::name), serverError);
    return each;
}();

using RetriedErrorTest = RequestFaultFixture;

// An error that the customer has tried again from, and got past, is no reason for a later close: it is their choice.
TEST_P(RetriedErrorTest, AClosePastItIsNoFailure)
{
    const Screen next = std::ranges::find(retriedSteps, request().name, &RetriedStep::request)->next;
    const ConsoleMessages console;
    runIntoTheFault();
    buyer.goOnUntil([&] {
        const Screen screen = screenOf(host);
        return screen == Screen::shop || (buyer.errorCount() > 0 && screen == next);
    });
    ASSERT_EQ(screenOf(host), next);
    buyer.leave();

    EXPECT_EQ(soundResult(), dismissed);
    EXPECT_EQ(buyer.errorScreenCount(), 1);
    EXPECT_EQ(console.linesWith("ended with failure"), QStringList{}) << console.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Calls, RetriedErrorTest, ::testing::ValuesIn(retriedFaults), nameOf);

using FailedPageTest = RequestFaultFixture;

TEST_P(FailedPageTest, CustomerCanClose)
{
    runIntoTheFault();
    // Some failures bring another screen, and some leave the page up; either way there must be a way out.
    const auto page = host.topViewController().get();
    std::ignore = waitUntil([&] { return host.topViewController().get() != page; }, 500ms);
    buyer.leave();

    EXPECT_NE(soundResult(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Pages, FailedPageTest,
                         ::testing::Combine(::testing::ValuesIn(pages), ::testing::ValuesIn(failures)), nameOf);

using AbandonedRequestTest = RequestFaultFixture;

TEST_P(AbandonedRequestTest, CustomerClosesAndALateAnswerChangesNothing)
{
    runIntoTheFault();
    buyer.leave();
    const int chargesOnLeaving = charges();
    sandbox.release(request().service);
    ASSERT_TRUE(waitForQuietNetwork());

    EXPECT_THAT(soundResult(), ::testing::Optional(::testing::AnyOfArray(request().whenAbandoned)));
    EXPECT_EQ(charges(), chargesOnLeaving);
}

INSTANTIATE_TEST_SUITE_P(Calls, AbandonedRequestTest,
                         ::testing::Combine(::testing::ValuesIn(calls), ::testing::Values(noAnswer)), nameOf);
INSTANTIATE_TEST_SUITE_P(Pages, AbandonedRequestTest,
                         ::testing::Combine(::testing::ValuesIn(pages), ::testing::Values(noAnswer)), nameOf);

class SideTrafficTest : public FaultFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(SideTrafficTest, PurchaseDoesNotDependOnPinsPicturesLogsOrAnalytics)
{
    const std::vector<std::pair<QString, QString>> sideRequests{
        {"pins", ""}, {"configuration", ".png"}, {"logs", ""}, {"analytics", ""}};
    prepare(routes::savedCard);
    for (const auto& [service, path] : sideRequests) {
        SandboxScript script = GetParam().script;
        script.path = path;
        script.times = SandboxScript::always;
        sandbox.script(service, script);
    }
    startPurchase();
    buyer.goOnTo(Screen::paid);
    time.advance(5s);
    for (const auto& [service, path] : sideRequests)
        ASSERT_TRUE(sandbox.waitForRequests(service, path)) << service.toStdString();
    buy();

    EXPECT_EQ(soundResult(), success);
}

INSTANTIATE_TEST_SUITE_P(All, SideTrafficTest, ::testing::ValuesIn(faults),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace parvelo::test
