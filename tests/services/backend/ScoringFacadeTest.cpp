/*
 * Exercises BRKScoringFacade from a sent form or a resumed order to its one result, with scripted
 * answers and a clock moved by hand. Pending scoring is polled by resume calls, a scoring that has
 * ended is followed by a complete call, and a final stage or an error ends the run. The log and
 * the analytics are recorded as well, so the tests can check the side effects next to the result.
 */
#include "ParveloSDK/Services/Orders/Scoring/BRKScoringFacade.h"
#include "tests/services/backend/Fakes.h"
#include "tests/services/backend/ScriptedOrderService.h"
#include "tests/support/ManualTime.h"
#include "tests/support/ScopedApplicationId.h"

#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;
using Outcome = BRKScoringFacadeSuccess::Outcome;
using Status = BRKScoring::Status;
using enum BRKOrderStage;
using enum BRKOrderServiceErrorCode;

class ScoringFacadeTest : public testing::Test {
protected:
    // The completion refers to the fixture and appends, so a result delivered twice would show up
    // as a second entry.
    ScoringCompletion record()
    {
        return [this](ScoringResult result) { results.push_back(std::move(result)); };
    }

    void sendForm(const std::optional<QString>& sessionId = "juicy-1")
    {
        facade->sendScoringForm("A1", {.birthDate = time.now()}, sessionId, record());
    }

    ScopedApplicationId application;
    ManualTime time;
    std::shared_ptr<ScriptedOrderService> orders = std::make_shared<ScriptedOrderService>();
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // Declared after the clock and the services it uses, so it is destroyed before them.
    std::unique_ptr<BRKScoringFacade> facade = std::make_unique<BRKScoringFacade>(BRKScoringFacade::Dependencies{
        "shop", orders, log, std::make_shared<ParveloGeneratedAnalyticsService>(analytics)});
    std::vector<ScoringResult> results;
};

TEST_F(ScoringFacadeTest, PollsEveryFiveSecondsThroughOutagesAndThenCompletesTheFilling)
{
    sendForm(std::nullopt);
    // An outage during polling is waited out like a pending scoring. The count is taken before the
    // answer, so a resume sent at once would be caught as well as one sent before 5 s.
    for (const OrderResult& answer : {orderIn(filling, Status::pending), failedWith(networking)}) {
        const auto callsBefore = orders->calls.size();
        orders->answer(answer);
        time.advance(4900ms);
        EXPECT_EQ(orders->calls.size(), callsBefore);
        time.advance(100ms);
    }
    // A scoring timeout does not fail the run: the facade completes the filling straight away.
    orders->answer(orderIn(filling, Status::timeout));
    orders->answer(orderIn(payment));

    EXPECT_EQ(orders->calls, (QStringList{"fill A1", "resume A1", "resume A1", "complete A1 filling"}));
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].value().outcome, Outcome::success);
    // A missing session id is logged, but the form is sent all the same.
    EXPECT_EQ(log->messages, QStringList{"Juicyscore token is null for fill"});
    EXPECT_EQ(log->operations, QStringList{"sendScoringForm(orderId:_:_:_:)"});
}

TEST_F(ScoringFacadeTest, ADecisionIsDeliveredAndReportedToAnalytics)
{
    // The same facade takes four orders in a row, so a delivered decision must leave it free for
    // the next call.
    for (const auto& [stage, outcome] : {std::pair{payment, Outcome::success},
                                         {paid, Outcome::paid},
                                         {rejected, Outcome::rejected},
                                         {canceled, Outcome::canceled}}) {
        facade->resumeOrder("A1", record());
        orders->answer(orderIn(stage));

        EXPECT_EQ(results.back().value().outcome, outcome);
        EXPECT_EQ(analytics->events.back().first, "Scoring_Completed");
        EXPECT_EQ(analytics->events.back().second, Json(Json::Object{{"Partner", "shop"}, {"Stage", stage}}));
    }
}

TEST_F(ScoringFacadeTest, AnErrorNamesItsCauseAndItsStep)
{
    const OrderResult approved = orderIn(filling, Status::approved);
    const OrderResult pending = orderIn(filling, Status::pending);
    // The first link tells the kind of error and the second the step: SFSE1 for the fill, SFSE2
    // for a resume, SFSE3 for the complete call. A third link appears when the order service
    // itself failed. For pending and then authorizationError the resume fails, which gives
    // SFE4-SFSE2-OSE1. A networking failure is an error at the fill and at the complete call,
    // unlike during polling.
    const std::vector<std::pair<std::vector<OrderResult>, QString>> cases{
        {{failedWith(networking)}, "SFE6-SFSE1-OSE2"},
        {{failedWith(noAuthorization)}, "SFE5-SFSE1-OSE4"},
        {{orderIn(filling)}, "SFE3-SFSE1"},
        {{orderIn(new_)}, "SFE3-SFSE1"},
        {{pending, failedWith(authorizationError)}, "SFE4-SFSE2-OSE1"},
        {{pending, failedWith(wrongResponse)}, "SFE3-SFSE2-OSE3"},
        {{pending, orderIn(paymentFail)}, "SFE3-SFSE2"},
        {{approved, approved}, "SFE3-SFSE3"},
        {{approved, failedWith(networking)}, "SFE6-SFSE3-OSE2"},
    };
    for (const auto& [answers, chainCode] : cases) {
        results.clear();
        sendForm();
        for (const OrderResult& answer : answers) {
            orders->answer(answer);
            // Lets the resume go out after a pending answer, so that the next answer has a call to
            // reach.
            time.advance(5s);
        }
        ASSERT_TRUE(results.size() == 1 && !results[0]) << chainCode.toStdString();
        EXPECT_EQ(results[0].error().chainCode(), chainCode);
    }
    // Errors are not reported to analytics as a completed scoring.
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(ScoringFacadeTest, ABusyFacadeIgnoresCallsAndAReleasedOneStopsPolling)
{
    sendForm();
    orders->answer(orderIn(filling, Status::pending));
    // The facade is waiting to poll, with no call open, and still counts as busy. Both ignored
    // calls drop their completions without a result.
    facade->resumeOrder("B2", record());
    sendForm();

    // Releasing the facade ends the wait, and the completion of the first form does not run
    // either.
    facade.reset();
    time.advance(1min);

    EXPECT_EQ(orders->calls, QStringList{"fill A1"});
    EXPECT_TRUE(results.empty());
}

} // namespace

} // namespace parvelo::test
