#include "ParveloSDK/Theme/L10n.h"
#include "tests/faults/FaultFixture.h"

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
    host.saveScreen(QString::fromStdString("faults-lost-challenge-answer-" + lost.name));
    buyer.leave();

    EXPECT_EQ(soundResult(), lost.result);
    EXPECT_EQ(charges(), lost.charges);
    EXPECT_THAT(sandbox.refusals(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LostChallengeAnswerTest, ::testing::ValuesIn(lostAnswers),
                         [](const auto& each) { return each.param.name; });

class BankPageTest : public FaultFixture {};

TEST_F(BankPageTest, APageThatDoesNotLoadLeadsToAFailureSheetThatNamesItAndOffersAnotherTry)
{
    prepare(routes::challenge);
    sandbox.script("issuer", {.path = "/v2/challenge", .drop = Drop::beforeHandling});
    startPurchase();
    buyer.goOnTo(Screen::paymentFailed);
    EXPECT_TRUE(findOnTop(host, L10n::errorBankPageTitle()));
    host.saveScreen("faults-bank-page-not-loaded");

    // The issuer answers again, and the second try pays.
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(soundResult(), success);
    EXPECT_EQ(charges(), 1);
}

} // namespace
} // namespace parvelo::test
