/*
 * Logs events through the analytics service and checks what a sandbox server ends up holding when
 * replies fail, are refused or get lost. Requests travel over a real connection while the
 * service's delays follow a hand-moved clock, so the helpers move the clock and poll the server in
 * turn. Scripted replies are used up in the order of the requests, which is why tests wait for a
 * request before they go on.
 */
#include "ParveloSDK/Model/Settings/SettingsJson.h"
#include "ParveloSDK/Services/Analytics/AnalyticsImplementationService.h"
#include "tests/services/telemetry/PurchaseFixture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QJsonDocument>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

class AnalyticsTest : public PurchaseFixture {
protected:
    /// Lets time pass until the service holds that many events.
    QJsonArray awaitEvents(qsizetype count)
    {
        const auto events = [&] { return sandbox.state("analytics")["events"].toArray(); };
        // A failed wait is reported but the events are still returned, so the caller's comparison
        // shows which ones arrived.
        EXPECT_TRUE(waitUntil([&] {
            time.advance(10s);
            return events().size() >= count;
        }));
        return events();
    }

    QStringList awaitEventNames(qsizetype count)
    {
        QStringList names;
        for (const QJsonValue& event : awaitEvents(count)) {
            names << event["event_type"].toString();
        }
        return names;
    }

    // Declared before `settings` and `analytics`, whose initial values depend on it in turn.
    Sandbox sandbox;
    AnalyticsSettings settings =
        decodeJson<AnalyticsSettings>(QJsonDocument(sandbox.settings()["analytics"].toObject()).toJson()).value();
    std::unique_ptr<IAnalyticsBackend> analytics =
        std::make_unique<AnalyticsImplementationService>(settings, configuration, orderId, version);
};

TEST_F(AnalyticsTest, EventsCarryTheIdsOfTheirMomentAndOutliveThePurchase)
{
    analytics->setDeviceId("ParveloD1");
    analytics->setUserId("sso-1");
    analytics->logEvent("First", {{"Amount", 1500.5}});
    orderId->setBrkOrderId("brk-7");
    // Clears the user only for what follows: "First" keeps sso-1 and an order id of "nil",
    // although both ids change before it is checked.
    analytics->setUserId(std::nullopt);
    analytics->logEvent("Second", {{"partnerId", "own"}});
    // The service goes away with its events perhaps still unsent; they must arrive all the same.
    analytics.reset();

    const QJsonArray events = awaitEvents(2);
    const QJsonObject firstProperties{
        {"partnerId", "shop"},   {"sdkVersion", "1.0.19"}, {"order_Id", "42"},
        {"order_Id_BRK", "nil"}, {"Amount", 1500.5},
    };
    EXPECT_EQ(events[0]["event_properties"].toObject(), firstProperties);
    EXPECT_EQ(events[0]["user_id"].toString(), "sso-1");
    EXPECT_EQ(events[1]["event_properties"]["order_Id_BRK"].toString(), "brk-7");
    EXPECT_EQ(events[1]["event_properties"]["partnerId"].toString(), "own");
    EXPECT_EQ(events[1]["device_id"].toString(), "ParveloD1");
    EXPECT_TRUE(events[1]["user_id"].isUndefined());
}

TEST_F(AnalyticsTest, EventsSurviveAnOutageAndCountOnce)
{
    sandbox.script("analytics", {.status = 503, .held = true});
    // The server stores the batch but its reply is lost, so the service sends it again and the
    // repeat must not count twice.
    sandbox.script("analytics", {.drop = Drop::afterHandling});
    for (const char* name : {"A", "B", "C"}) {
        analytics->logEvent(name, {});
    }
    ASSERT_TRUE(sandbox.waitForRequests("analytics"));
    time.advance(0s);
    sandbox.release("analytics");

    EXPECT_THAT(awaitEventNames(3), testing::ElementsAre("A", "B", "C"));
    // The 503 and the lost reply take two of the four requests, and two more finish the delivery.
    EXPECT_EQ(sandbox.requests("analytics").size(), 4);
}

TEST_F(AnalyticsTest, ARefusedOrHopelessBatchDoesNotHoldUpTheNext)
{
    sandbox.script("analytics", {.status = 400});
    analytics->logEvent("Refused", {});
    ASSERT_TRUE(sandbox.waitForRequests("analytics"));
    // Set only after the first request has arrived, so that the 400 falls to "Refused".
    sandbox.script("analytics", {.status = 500, .times = 5});
    analytics->logEvent("Hopeless", {});
    // Waits until "Hopeless" is on its way, so that "Next" cannot join its batch.
    ASSERT_TRUE(sandbox.waitForRequests("analytics", {}, 2));
    analytics->logEvent("Next", {});

    // A sixth attempt would have been accepted, so the absence of "Hopeless" shows that it was
    // given up by then.
    EXPECT_THAT(awaitEventNames(1), testing::ElementsAre("Next"));
}

} // namespace
} // namespace parvelo::test
