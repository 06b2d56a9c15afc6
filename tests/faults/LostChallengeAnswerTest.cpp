#include "ParveloSDK/Theme/L10n.h"
#include "tests/faults/FaultFixture.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/flow/QuietNetwork.h"
#include "tests/support/flow/WebPage.h"

#include <QDateTime>

#include <optional>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using enum ParveloPaymentCoordinatorResult;
using HostResult = ParveloPaymentCoordinatorResult;

/// Ten requests of the payment's state, three seconds apart, and the backend's confirmation after them.
constexpr auto pollingTime = 40s;

const Route declinedChallenge{.newCards = {cards::challengeV2ThenDeclined}};

struct LostAnswer {
    std::string name;
    Route route;
    /// The acquirer's switch `callbackFault`, which spoils its answer after it has acted.
    std::optional<QString> callbackFault;
    /// Spoils the answer instead, and may keep the acquirer from acting.
    std::optional<SandboxScript> script;
    Screen outcomeScreen;
    HostResult result;
    int charges;
};

const std::vector<LostAnswer> lostAnswers{
    {"CutAfterACharge", routes::challenge, "cutBody", {}, Screen::paid, success, 1},
    {"ServerErrorAfterACharge", routes::challenge, "serverError", {}, Screen::paid, success, 1},
    {"EmptyAfterACharge", routes::challenge, "emptyBody", {}, Screen::paid, success, 1},
    {"CutAfterADecline", declinedChallenge, "cutBody", {}, Screen::paymentFailed, failure, 0},
    {"ServerErrorAfterADecline", declinedChallenge, "serverError", {}, Screen::paymentFailed, failure, 0},
    {"EmptyAfterADecline", declinedChallenge, "emptyBody", {}, Screen::paymentFailed, failure, 0},
    {"OlderChallengeCutAfterACharge", routes::olderChallenge, "cutBody", {}, Screen::paid, success, 1},
    {"NeverHeardOfByTheAcquirer",
     routes::challenge,
     {},
     SandboxScript{.path = "/Submit3DSAuthorizationV2", .drop = Drop::beforeHandling},
     Screen::pending,
     pending,
     0},
};

class LostChallengeAnswerTest : public FaultFixture, public ::testing::WithParamInterface<LostAnswer> {
protected:
    [[nodiscard]] bool hasSentTheResult() const
    {
        return !sandbox.requests("acquiring", "/Submit3DSAuthorizationV2").empty()
               || !sandbox.requests("acquiring", "/Submit3DSAuthorization").empty();
    }
};

TEST_P(LostChallengeAnswerTest, TheCustomerGoesOnWithinThePollingAndTheResultAgreesWithTheMoney)
{
    const LostAnswer& lost = GetParam();
    prepare(lost.route);
    if (lost.callbackFault) {
        sandbox.setSwitch("acquiring", "callbackFault", *lost.callbackFault);
    }
    if (lost.script) {
        sandbox.script("acquiring", *lost.script);
    }
    startPurchase();
    buyer.goOnUntil([this] { return hasSentTheResult(); });
    const QDateTime sent = time.now();

    buyer.goOnUntil([&] { return screenOf(host) == lost.outcomeScreen; });
    EXPECT_LE(sent.secsTo(time.now()), std::chrono::seconds(pollingTime).count());
    // The screen's illustration may still be on its way when the screen appears.
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen(QString::fromStdString("faults-lost-challenge-answer-" + lost.name));
    buyer.leave();

    EXPECT_EQ(soundResult(), lost.result);
    EXPECT_EQ(charges(), lost.charges);
    EXPECT_THAT(sandbox.refusals(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LostChallengeAnswerTest, ::testing::ValuesIn(lostAnswers),
                         [](const auto& each) { return each.param.name; });

/// What the acquirer has of the payment when the customer closes the bank's page.
struct ClosedPage {
    std::string name;
    Route route;
    /// The status in which the issuer, by a way of its own, has left the payment meanwhile.
    std::optional<QString> settledAs;
    Screen outcomeScreen;
    HostResult result;
    int charges;
};

const std::vector<ClosedPage> closedPages{
    {"ConfirmedMeanwhile", routes::challenge, "CONFIRMED", Screen::paid, success, 1},
    {"RejectedMeanwhile", routes::challenge, "REJECTED", Screen::paymentFailed, failure, 0},
    {"Unchanged", routes::challenge, {}, Screen::withTheBank, pending, 0},
    {"OlderChallengeConfirmedMeanwhile", routes::olderChallenge, "CONFIRMED", Screen::paid, success, 1},
    {"OlderChallengeRejectedMeanwhile", routes::olderChallenge, "REJECTED", Screen::paymentFailed, failure, 0},
    {"OlderChallengeUnchanged", routes::olderChallenge, {}, Screen::withTheBank, pending, 0},
};

/// The acquirer's id of the payment opened last.
QString lastPaymentId(Sandbox& sandbox)
{
    const QStringList ids = sandbox.state("acquiring")["payments"].toObject().keys();
    return ids.isEmpty() ? QString() : ids.last();
}

/// The customer has left the challenge by the page's close button.
bool hasLeftTheChallenge(const HostWindow& host)
{
    const Screen screen = screenOf(host);
    return screen != Screen::challenge && screen != Screen::paymentProgress && screen != Screen::waiting;
}

class ClosedBankPageTest : public FaultFixture, public ::testing::WithParamInterface<ClosedPage> {};

TEST_P(ClosedBankPageTest, TheAcquirerIsAskedOnceAndTheResultAgreesWithTheMoney)
{
    const ClosedPage& closed = GetParam();
    const ConsoleMessages console;
    prepare(closed.route);
    sandbox.setSwitch("acquiring", "notification", "late");
    startPurchase();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::challenge && WebPage(host).shows("#code"); });
    if (closed.settledAs) {
        sandbox.call("acquiring", "settle", {{"payment_id", lastPaymentId(sandbox)}, {"status", *closed.settledAs}});
    }
    const std::size_t looksBefore = sandbox.requests("acquiring", "/GetState").size();
    host.click(findOnTop(host, "navigationRight"));

    buyer.goOnUntil([this] { return hasLeftTheChallenge(host); });
    EXPECT_EQ(screenOf(host), closed.outcomeScreen);
    EXPECT_EQ(sandbox.requests("acquiring", "/GetState").size(), looksBefore + 1);
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen(QString::fromStdString("faults-closed-bank-page-" + closed.name));
    buyer.leave();
    EXPECT_EQ(soundResult(), closed.result);
    EXPECT_EQ(charges(), closed.charges);
    if (!closed.settledAs) {
        EXPECT_FALSE(console.linesWith("the customer closed the bank's page").isEmpty());
        EXPECT_THAT(console.linesWith("the purchase ended with failure"), ::testing::IsEmpty());
        // The issuer's result comes after the host has heard `pending`.
        sandbox.call("acquiring", "settle", {{"payment_id", lastPaymentId(sandbox)}, {"status", "CONFIRMED"}});
    }

    startTheSameOrderAndExpectOneCharge();
}

INSTANTIATE_TEST_SUITE_P(All, ClosedBankPageTest, ::testing::ValuesIn(closedPages),
                         [](const auto& each) { return each.param.name; });

/// How the bank's page went, and when the issuer's result comes after it, if at all.
struct LostPage {
    std::string name;
    Route route;
    /// Closed by the customer; otherwise it does not load.
    bool isClosed;
    /// After the page went; none: never, and the acquirer ends the challenge at its time-out.
    std::optional<std::chrono::seconds> resultAfter;
};

const std::vector<LostPage> lostPages{
    {"ClosedResultAt10s", routes::challenge, true, 10s},
    {"ClosedResultAt50s", routes::challenge, true, 50s},
    {"ClosedResultAt4min", routes::challenge, true, 240s},
    {"ClosedNoResult", routes::challenge, true, std::nullopt},
    {"OlderChallengeClosedResultAt50s", routes::olderChallenge, true, 50s},
    {"OlderChallengeClosedNoResult", routes::olderChallenge, true, std::nullopt},
    {"NotLoadedResultAt50s", routes::challenge, false, 50s},
    {"NotLoadedNoResult", routes::challenge, false, std::nullopt},
    {"OlderChallengeNotLoadedResultAt4min", routes::olderChallenge, false, 240s},
};

/// The challenge's time-out and the paying window of the sandbox's default request time-out.
constexpr auto challengeLife = std::chrono::seconds(345);
/// Within the challenge's life, after the sandbox's polling and before the acquirer's time-out.
constexpr auto lateStart = std::chrono::seconds(240);

class LostBankPageTest : public FaultFixture, public ::testing::WithParamInterface<LostPage> {
protected:
    /// Passes that long on the SDK's clock and the acquirer's alike.
    void pass(std::chrono::seconds span)
    {
        time.advance(span);
        sandbox.call("acquiring", "pass_time", {{"seconds", static_cast<double>(span.count())}});
    }
};

// A page the SDK lost sight of is not proof that nothing is on its way: the issuer's result may have left it, or come
// by the issuer's own way, for as long as the challenge lives. Until the acquirer answers or ends the challenge, the
// host hears `pending`, every start of the order says at once that the payment is with the bank, and none pays anew.
TEST_P(LostBankPageTest, StaysWithTheBankUntilTheAcquirerAnswersOrEndsTheChallengeAndIsChargedOnce)
{
    const LostPage& lost = GetParam();
    const ConsoleMessages console;
    prepare(lost.route);
    sandbox.setSwitch("acquiring", "notification", "late");
    if (!lost.isClosed) {
        sandbox.script("issuer", {.path = lost.route.newCards == routes::olderChallenge.newCards ? "/v1/challenge"
                                                                                                 : "/v2/challenge",
                                  .drop = Drop::beforeHandling});
    }
    startPurchase();
    if (lost.isClosed) {
        buyer.goOnUntil([this] { return screenOf(host) == Screen::challenge && WebPage(host).shows("#code"); });
        host.click(findOnTop(host, "navigationRight"));
        buyer.goOnUntil([this] { return hasLeftTheChallenge(host); });
    } else {
        buyer.goOnUntil([this] { return !sandbox.requests("issuer").empty() && hasLeftTheChallenge(host); });
    }
    ASSERT_EQ(screenOf(host), Screen::withTheBank);
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen(QString::fromStdString("faults-with-the-bank-" + lost.name));
    const QString payment = lastPaymentId(sandbox);
    buyer.leave();
    EXPECT_EQ(soundResult(), pending);
    EXPECT_THAT(console.linesWith("the purchase ended with failure"), ::testing::IsEmpty());
    EXPECT_FALSE(console.linesWith("the payment " + payment + " is left pending").isEmpty());

    // A start before the result: the screen that says so, at once, and no new payment.
    const std::size_t initsBefore = sandbox.requests("acquiring", "/Init").size();
    startPurchase();
    buyer.goOnTo(Screen::withTheBank);
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), initsBefore);

    if (lost.resultAfter) {
        pass(*lost.resultAfter);
        sandbox.call("acquiring", "settle", {{"payment_id", payment}, {"status", "CONFIRMED"}});
    } else {
        // Four minutes in, the issuer has not answered and the acquirer has not ended the challenge, though on this
        // machine's clock, two minutes ahead by each end's wait for the screens to go, the noted life has passed: only
        // the acquirer ends a challenge, so the start says at once that the payment is with the bank, and opens none.
        pass(lateStart);
        startPurchase();
        buyer.goOnTo(Screen::withTheBank);
        EXPECT_TRUE(host.findText(L10n::withTheBankUntilItAnswersText()));
        host.saveScreen(QString::fromStdString("faults-with-the-bank-late-" + lost.name));
        buyer.leave();
        EXPECT_EQ(waitForResult(), pending);
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), initsBefore);
        // The acquirer ends the challenge at its time-out, and the SDK's noted life of it passes with it.
        pass(challengeLife - lateStart);
    }
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), initsBefore + (lost.resultAfter ? 0U : 1U));
    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(All, LostBankPageTest, ::testing::ValuesIn(lostPages),
                         [](const auto& each) { return each.param.name; });

class BankPageTest : public FaultFixture {};

// The window goes while the customer is on the bank's page, and the issuer has passed the payment on to the bank when
// the next start looks: each `pending` names the payment that the merchant is to wait for.
TEST_F(BankPageTest, APaymentLeftOnTheBankPageIsNamedByEachPendingEnd)
{
    const ConsoleMessages console;
    prepare(routes::challenge);
    startPurchase();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::challenge && WebPage(host).shows("#code"); });
    const QStringList payments = sandbox.state("acquiring")["payments"].toObject().keys();
    ASSERT_EQ(payments.size(), 1);
    host.destroy();
    EXPECT_EQ(soundResult(), pending);
    ASSERT_EQ(console.linesWith("is left pending").size(), 1) << console.lines().join('\n').toStdString();
    EXPECT_TRUE(console.linesWith("is left pending")[0].contains("the payment " + payments[0] + " "));

    sandbox.call("acquiring", "settle", {{"payment_id", payments[0]}, {"status", "AUTHORIZING"}});
    host.reopen();
    startPurchase();
    buyer.goOnTo(Screen::pending);
    host.saveScreen("faults-restart-with-the-bank");
    buy();
    EXPECT_EQ(waitForResult(), pending);
    expectNoScreenLeft();
    const QStringList lines = console.linesWith("is left pending");
    ASSERT_EQ(lines.size(), 2) << console.lines().join('\n').toStdString();
    EXPECT_TRUE(
        lines[1].contains("the payment " + payments[0] + " is left pending: the acquirer has it as AUTHORIZING"))
        << lines[1].toStdString();
    EXPECT_EQ(charges(), 0);
}

} // namespace
} // namespace parvelo::test
