/*
 * Drives the session id service on a manual clock against a fake client that only collects
 * completions, so a test decides when, or whether, the vendor answers. start() and ask() call the
 * service and then advance the clock by zero, which lets work already due run before answers is
 * looked at.
 */
#include "ParveloSDK/Services/AntiFraud/JuicyScoreService.h"
#include "tests/services/telemetry/PurchaseFixture.h"

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct ManualAntiFraudClient final : AntiFraudClient {
    void configure(const Configuration& given) override { configuration = given; }
    void requestSessionId(IJuicyScoreService::SessionIdCompletion completion) override
    {
        requests.push_back(completion);
    }

    Configuration configuration;
    std::vector<IJuicyScoreService::SessionIdCompletion> requests;
};

class JuicyScoreServiceTest : public PurchaseFixture {
protected:
    void start()
    {
        service->startSessionIdRetrieval();
        time.advance(0s);
    }

    void ask()
    {
        // A missing id is recorded as "none", which tells an answer without an id from no answer
        // at all.
        service->getSessionId([this](const std::optional<QString>& id) { answers << id.value_or("none"); });
        time.advance(0s);
    }

    std::shared_ptr<JuicyScoreService> makeService()
    {
        return std::make_shared<JuicyScoreService>(configuration, AntiFraudSettings{"key", "ru"}, logging);
    }

    std::shared_ptr<ManualAntiFraudClient> client = std::make_shared<ManualAntiFraudClient>();
    // Stands between client and service because members are initialised in this order, and
    // makeService() configures whichever client is current then.
    Subscription installation = AntiFraudClient::current().scopedOverride(client);
    std::shared_ptr<JuicyScoreService> service = makeService();
    QStringList answers;
};

TEST_F(JuicyScoreServiceTest, SilentClientIsWaitedForThreeSecondsFromTheStart)
{
    ask();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("none"));
    EXPECT_THAT(client->requests, IsEmpty());

    start();
    time.advance(1s);
    start();
    ask();
    // 1 s + 1.999 s = 2.999 s since the first start, so both callers still wait; 2 ms more passes
    // 3 s. Had the second start begun the wait anew, nothing would be answered before 4 s.
    time.advance(1999ms);
    EXPECT_THAT(answers, IsEmpty());
    time.advance(2ms);
    ask();

    EXPECT_THAT(answers, ElementsAre("none", "none"));
    EXPECT_EQ(client->requests.size(), 1);
}

TEST_F(JuicyScoreServiceTest, EarlyCallerGetsTheIdAtTheDeadlineAndALaterOneAtOnce)
{
    start();
    ask();
    time.advance(1'234'500us);
    client->requests.at(0)("id-1");
    time.advance(0s);
    EXPECT_THAT(answers, IsEmpty());
    ask();
    EXPECT_THAT(answers, ElementsAre("id-1"));
    time.advance(2s);

    EXPECT_THAT(answers, ElementsAre("id-1", "id-1"));
    // 1 234 500 µs is logged in whole milliseconds, the half dropped.
    EXPECT_EQ(log.entries().at(0).metadata->value("time").toInt(), 1234);
}

TEST_F(JuicyScoreServiceTest, NothingHappensOnceThePurchaseHasEnded)
{
    start();
    ask();
    // The completion outlives the service in client->requests, so it can still be called
    // afterwards.
    service.reset();
    client->requests.at(0)("late");
    time.advance(5s);

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(log.entries(), IsEmpty());
}

TEST_F(JuicyScoreServiceTest, CallDetectionFollowsTheHostsConsent)
{
    EXPECT_FALSE(client->configuration.detectsActiveCall);
    configuration.enableCallKitUsage = true;
    service = makeService();

    EXPECT_TRUE(client->configuration.detectsActiveCall);
    EXPECT_FALSE(client->configuration.collectsGeolocation);
    EXPECT_EQ(client->configuration.apiKey, "key");
}

TEST_F(JuicyScoreServiceTest, WithoutAVendorsClientNobodyWaits)
{
    // Assigning an empty Subscription ends the override, so the next service is built without the
    // fake.
    installation = {};
    service = makeService();

    service->startSessionIdRetrieval();
    ask();

    EXPECT_THAT(answers, ElementsAre("none"));
}

} // namespace
} // namespace parvelo::test
