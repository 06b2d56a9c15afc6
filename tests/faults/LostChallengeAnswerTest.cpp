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
    {"Unchanged", routes::challenge, {}, Screen::bankPageClosed, failure, 0},
    {"OlderChallengeConfirmedMeanwhile", routes::olderChallenge, "CONFIRMED", Screen::paid, success, 1},
    {"OlderChallengeRejectedMeanwhile", routes::olderChallenge, "REJECTED", Screen::paymentFailed, failure, 0},
    {"OlderChallengeUnchanged", routes::olderChallenge, {}, Screen::bankPageClosed, failure, 0},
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
        EXPECT_EQ(console.linesWith("the customer closed the bank's page").size(), 1);
        EXPECT_EQ(console.linesWith("the purchase ended with failure: bankPageClosed").size(), 1);
        EXPECT_THAT(console.linesWith("cancelled the order"), ::testing::IsEmpty());
    }

    startTheSameOrderAndExpectOneCharge();
}

INSTANTIATE_TEST_SUITE_P(All, ClosedBankPageTest, ::testing::ValuesIn(closedPages),
                         [](const auto& each) { return each.param.name; });

/// The issuer's result of a bank page that the customer closed with the payment unchanged, which reaches the acquirer
/// afterwards, or never.
struct LateResult {
    std::string name;
    Route route;
    /// What the result makes of the payment at the acquirer; none leaves it as it was.
    std::optional<QString> settledAs;
    /// The same order is started again while the result may still arrive, and the result comes while it waits.
    bool isWithinTheWindow;
};

const std::vector<LateResult> lateResults{
    {"ConfirmedAfterTheClose", routes::challenge, "CONFIRMED", false},
    {"OlderChallengeConfirmedAfterTheClose", routes::olderChallenge, "CONFIRMED", false},
    {"ConfirmedWhileTheSameOrderWaits", routes::challenge, "CONFIRMED", true},
    {"OlderChallengeConfirmedWhileTheSameOrderWaits", routes::olderChallenge, "CONFIRMED", true},
    {"NeverWhileTheSameOrderWaits", routes::challenge, std::nullopt, true},
};

class LateBankResultTest : public FaultFixture, public ::testing::WithParamInterface<LateResult> {
protected:
    [[nodiscard]] std::size_t looks() const { return sandbox.requests("acquiring", "/GetState").size(); }

    void settle(const LateResult& late)
    {
        if (late.settledAs) {
            sandbox.call("acquiring", "settle", {{"payment_id", lastPaymentId(sandbox)}, {"status", *late.settledAs}});
        }
    }
};

// A closed page is not proof that nothing is on its way: the payment's record stays for the paying window, and the
// order started again asks the acquirer first, waiting within that window for the result, before it pays anew.
TEST_P(LateBankResultTest, TheSameOrderStartedAgainAsksFirstAndIsChargedOnce)
{
    const LateResult& late = GetParam();
    prepare(late.route);
    sandbox.setSwitch("acquiring", "notification", "late");
    startPurchase();
    buyer.goOnUntil([this] { return screenOf(host) == Screen::challenge && WebPage(host).shows("#code"); });
    host.click(findOnTop(host, "navigationRight"));
    buyer.goOnUntil([this] { return hasLeftTheChallenge(host); });
    buyer.leave();
    EXPECT_EQ(waitForResult(), failure);
    EXPECT_EQ(charges(), 0);

    if (!late.isWithinTheWindow) {
        time.advance(std::chrono::minutes(2));
        settle(late);
    }
    const std::size_t looksBefore = looks();
    startPurchase();
    buyer.goOnUntil([&] { return looks() > looksBefore; });
    if (late.isWithinTheWindow) {
        settle(late);
        // The looks go on, three seconds apart, until the state moves or the window has passed.
        for (int step = 0; step < 20 && screenOf(host) == Screen::schedule; ++step) {
            time.advance(3s);
            ASSERT_TRUE(waitForQuietNetwork());
        }
    }
    buyer.goOnUntil([this] { return screenOf(host) == Screen::shop; });
    EXPECT_EQ(waitForResult(), success);
    EXPECT_EQ(charges(), 1);
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(orderStages(), QStringList{"paid"});
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), late.settledAs ? 1U : 2U);
}

INSTANTIATE_TEST_SUITE_P(All, LateBankResultTest, ::testing::ValuesIn(lateResults),
                         [](const auto& each) { return each.param.name; });

class BankPageTest : public FaultFixture {};

TEST_F(BankPageTest, APageThatDoesNotLoadLeadsToAFailureSheetThatNamesItAndOffersAnotherTry)
{
    prepare(routes::challenge);
    sandbox.script("issuer", {.path = "/v2/challenge", .drop = Drop::beforeHandling});
    startPurchase();
    buyer.goOnTo(Screen::paymentFailed);
    EXPECT_TRUE(findOnTop(host, L10n::errorBankPageTitle()));
    EXPECT_TRUE(waitForQuietNetwork());
    host.saveScreen("faults-bank-page-not-loaded");

    // The issuer answers again, and the second try pays.
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
}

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
