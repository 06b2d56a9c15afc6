/*
 * Runs events through the analytics facade and through single systems, then compares what reached
 * the test doubles, the log or the storage. Doubles are handed in as shared pointers or put in
 * place by scoped overrides, so a test can look at them after the code under test has used them.
 * Delivery may still be under way when a log call returns, hence the waits for idle queues before
 * results are read. Delayed work runs on a manual clock that a test moves forward itself.
 */
#include "kits/reliability/analytics/Analytics.h"

#include "kits/reliability/analytics/MurmurHash3Tail.h"
#include "kits/reliability/analytics/sampling/EventNameSamplingFilter.h"
#include "kits/reliability/analytics/sampling/FlagEventSamplingFilter.h"
#include "kits/reliability/analytics/sampling/SamplingStrategyBuilder.h"
#include "kits/reliability/analytics/statistics/DefaultMetranoParameters.h"
#include "kits/reliability/analytics/statistics/MetranoAnalyticsSystem.h"
#include "kits/reliability/analytics/statistics/MetranoMetricsOutput.h"
#include "kits/reliability/analytics/storage/InMemoryEventsStorage.h"
#include "kits/reliability/analytics/systems/AmplitudeAnalytics.h"
#include "kits/reliability/analytics/systems/NotificationsPermissionResolver.h"
#include "kits/reliability/analytics/systems/PrintAnalytics.h"
#include "kits/reliability/analytics/systems/SharedBusinessLogic.h"
#include "kits/reliability/analytics/tracking/LoggingTracker.h"
#include "platform/core/device/Device.h"
#include "tests/reliability/Recorders.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordedLogs.h"

#include <gmock/gmock.h>

namespace parvelo::reliability {
namespace {

using namespace std::chrono_literals;
using test::json;
using testing::ElementsAre;

// Keeps the names of the events in order of arrival and drops their parameters. Whether it counts
// as a tracking system is fixed at construction, so one type can play both roles.
struct RecordingSystem final : IAnalyticsSystem {
    explicit RecordingSystem(QString name, bool isTracking = false)
        : name(std::move(name))
        , isTracking(isTracking)
    {
    }

    QString tag() const override { return name; }
    bool isTrackingSystem() const override { return isTracking; }
    void logEvent(const QString& event, const std::optional<AnalyticsParameters>&) override { events.append(event); }

    QString name;
    bool isTracking;
    QStringList events;
};

Toggle<bool> sampling(bool isOn)
{
    return Toggle<bool>({.id = "sampling", .defaultValue = isOn});
}

// Both passes send the same five events to the same set of systems. With sampling on, just the
// system listed with 1 misses "named" and "flagged"; with sampling off it gets the full list as
// well.
TEST(AnalyticsTest, SamplingWithholdsMarkedEventsFromListedSystemsOnlyWhileItIsOn)
{
    const QStringList all{"plain", "named", "Named", "flagged", "two"};
    // Names are compared with regard to case: "named" is withheld while "Named" gets through.
    const auto byName = std::make_shared<EventNameSamplingFilter>(std::set<QString>{"named"});
    const auto byFlag = std::make_shared<FlagEventSamplingFilter>();

    for (const bool isOn : {true, false}) {
        const auto sampled = std::make_shared<RecordingSystem>("sampled");
        const auto atPosition = std::make_shared<RecordingSystem>("atPosition");
        const auto unlisted = std::make_shared<RecordingSystem>("unlisted");
        const auto tracking = std::make_shared<RecordingSystem>("tracking", true);
        // Being listed is not enough to lose events: atPosition is listed with 0 and still
        // receives all five, as does the unlisted system.
        const SamplingStrategyBuilder builder{
            .samplingFilters = {byName, byFlag},
            .samplingSystems = {{sampled, 1}, {atPosition, 0}},
        };
        const auto analytics =
            Analytics::create({sampled, atPosition, tracking, unlisted}, builder.build(), sampling(isOn));

        for (const char* name : {"plain", "named", "Named"})
            analytics->logEvent(name, std::nullopt);
        analytics->logEvent("flagged", AnalyticsParameters{{"samplingFlag", true}});
        // The flag has to be the boolean true. A number such as 2 does not mark the event, so
        // "two" reaches the sampled system.
        analytics->logEvent("two", AnalyticsParameters{{"samplingFlag", 2}});
        // Without this wait the lists could be compared before the queued events have arrived.
        ASSERT_TRUE(waitUntilQueuesIdle());

        EXPECT_EQ(sampled->events, (isOn ? QStringList{"plain", "Named", "two"} : all));
        EXPECT_EQ(atPosition->events, all);
        EXPECT_EQ(unlisted->events, all);
        // A tracking system receives none of these plain events, whether sampling is on or off.
        EXPECT_TRUE(tracking->events.isEmpty());
    }
}

TEST(AnalyticsTest, TheNetworkPropertyPrecedesTheEventOnTheNamedClient)
{
    // Both kinds of call go into one list, so the comparison at the end also proves their order.
    struct Client final : IAmplitudeInstance {
        void identify(const Json::Object& properties) override { calls.append(Json(properties).serialize()); }
        void logEvent(const QString& name, const Json::Object& properties) override
        {
            calls.append(name + Json(properties).serialize());
        }

        QStringList calls;
    };
    struct WiredDevice final : Device {
        ConnectionKind connectionKind() const override { return ConnectionKind::wifi; }
    };
    // The override lasts as long as this object, so it has to stay in scope while the systems
    // below log.
    const auto wired = Device::current().scopedOverride(std::make_shared<WiredDevice>());
    const auto client = std::make_shared<Client>();
    // Knows a client for the name "shop" alone. A configuration without that name gets a null
    // pointer, which is the case the third system tries out.
    const auto instance = [&](const AmplitudeAnalyticsConfiguration& configuration) {
        return configuration.amplitudeInstanceName == "shop" ? client : nullptr;
    };

    const test::RecordedLogs logs;
    // Network tracking puts an identify call with {"network":"Wi-Fi"} in front of the event
    // itself.
    AmplitudeAnalytics({.trackNetworkType = true, .amplitudeInstanceName = "shop"}, instance)
        .logEvent("first", AnalyticsParameters{{"n", 1}});
    // Without network tracking there is no identify call, and absent parameters reach the client
    // as an empty object, giving "second{}".
    AmplitudeAnalytics({.amplitudeInstanceName = "shop"}, instance).logEvent("second", std::nullopt);
    // With no client to be found the event is dropped, and an error in the log is its only trace.
    AmplitudeAnalytics({}, instance).logEvent("lost", std::nullopt);

    EXPECT_THAT(client->calls, ElementsAre(R"({"network":"Wi-Fi"})", R"(first{"n":1})", "second{}"));
    EXPECT_THAT(logs.messages(), ElementsAre("received error AmplitudeAnalyticsError 0"));
}

// Five checks in two states of the permission may give one message in total, namely at the first
// check that finds the permission granted.
TEST(AnalyticsTest, AChangedNotificationPermissionIsReportedOnceASecondLater)
{
    struct Allowed final : NotificationsPermissionResolver {
        void resolve(std::function<void(bool)> completion) const override { completion(true); }
    };
    test::ManualTime time;
    const test::RecordedLogs logs;
    const auto watcher = std::make_shared<SharedBusinessLogic>(store::UserDefaults::standard());
    // The facade must be held in a variable to the end: the watcher reports through it, and the
    // printer turns the report into a log entry that can be compared.
    const auto analytics = Analytics::create({watcher, std::make_shared<PrintAnalytics>()}, {}, sampling(false));
    // The report comes a second after the question, so each check also moves the clock by that
    // second; otherwise nothing would be due yet.
    const auto check = [&] {
        watcher->logUserNotificationSettingsIfChanged();
        time.advance(1s);
    };

    // Nothing has changed at this point, so the log has to stay empty.
    check();
    EXPECT_TRUE(logs.entries().empty());
    {
        // The second check inside this block sees the same granted permission as the first and
        // must add nothing.
        const auto allowed = NotificationsPermissionResolver::current().scopedOverride(std::make_shared<Allowed>());
        check();
        check();
    }
    // The override has ended by now. The current setting is saved, and the queues are drained,
    // before the last check, which then must not add a second message.
    watcher->saveUserNotificationSettings();
    ASSERT_TRUE(waitUntilQueuesIdle());
    check();

    ASSERT_THAT(logs.messages(), ElementsAre("Push_Settings_Changed  →  [pushEnabled: true]"));
    // The metadata keeps the parameter as a boolean next to the name of the system, whereas the
    // message holds it as text.
    EXPECT_EQ(logs.entries()[0].metadata, (LogMetadata{{"pushEnabled", true}, {"system", reliabilityKitSystemName}}));
}

// The parameters show up twice in an entry: as text behind the arrow in the message, and as
// separate metadata.
TEST(AnalyticsTest, APrintedEventWithoutParametersIsItsBareName)
{
    const test::RecordedLogs logs;
    PrintAnalytics printer;
    printer.logEvent("opened", std::nullopt);
    printer.logEvent("paid", AnalyticsParameters{{"parts", 4}});

    ASSERT_THAT(logs.messages(), ElementsAre("opened", "paid  →  [parts: 4]"));
    const auto entries = logs.entries();
    // The system name is part of the metadata even when the event brings no parameters of its own.
    EXPECT_EQ(entries[0].metadata, (LogMetadata{{"system", reliabilityKitSystemName}}));
    EXPECT_EQ(entries[1].metadata, (LogMetadata{{"parts", 4}, {"system", reliabilityKitSystemName}}));
    for (const LogEntry& entry : entries) {
        EXPECT_EQ(entry.level, Log::Level::debug);
        EXPECT_EQ(entry.tag, "DebugAnalytics");
        EXPECT_EQ(entry.function, "log(event:with:)");
    }
    EXPECT_FALSE(printer.isTrackingSystem());
}

// Counterpart to the test with a living facade: the change is still noted in the defaults, but no
// event comes of it.
TEST(AnalyticsTest, WithoutAFacadeAChangedPermissionIsRememberedUnreported)
{
    struct Allowed final : NotificationsPermissionResolver {
        void resolve(std::function<void(bool)> completion) const override { completion(true); }
    };
    test::ManualTime time;
    const auto defaults = store::UserDefaults::standard();
    const auto watcher = std::make_shared<SharedBusinessLogic>(defaults);
    const auto printer = std::make_shared<PrintAnalytics>();
    const test::RecordedLogs logs;
    {
        const auto allowed = NotificationsPermissionResolver::current().scopedOverride(std::make_shared<Allowed>());
        // The returned facade is discarded within this statement, while the watcher and the
        // printer live on in their variables. The watcher therefore has nobody to report to.
        std::ignore = Analytics::create({watcher, printer}, {}, sampling(false));
        watcher->logUserNotificationSettingsIfChanged();
        time.advance(1s);
        // Waits inside the block so that the override is still in force while queued work is
        // finishing.
        ASSERT_TRUE(waitUntilQueuesIdle());
    }

    EXPECT_TRUE(logs.entries().empty());
    // Reads the stored value directly by its literal key, so this line also fixes the spelling
    // under which the setting is kept. Changing it would lose what was remembered before.
    EXPECT_EQ(defaults->boolean("kBRMAnaltyicsAlertSettingUserDefaults"), true);
}

TEST(LoggingTrackerTest, WritesAnEventUnderItsOwnTag)
{
    const test::RecordedLogs logs;
    const BasicEvent event = BasicEvent::telemetry("opened", "screens", json(R"({"n":1})"));

    // The tag of the log entry comes from the tracker's own configuration and not from the event,
    // whose tag here is "screens".
    LoggingTracker({"tracker"}).log(event);

    ASSERT_THAT(logs.messages(), ElementsAre(event.description()));
    EXPECT_EQ(logs.entries()[0].tag, "tracker");
}

TEST(MurmurHash3TailTest, DropsTheOldestByteWhenFull)
{
    // Holds three bytes: after a, b and c it is full, and d pushes out a, which leaves "bcd".
    MurmurHash3Tail tail(3);
    for (const char byte : {'a', 'b', 'c', 'd'})
        tail.append(byte);

    EXPECT_EQ(tail.array(), "bcd");
}

// Three events go in, and the middle one is refused. The last one must come out with number 1,
// which shows that the refused event used up no number.
TEST(MetranoEventsServiceTest, StoredEventsAreStampedAndNumberedWithoutGaps)
{
    // The expected client data below follow from these values: "NEW" wins over "OLD" and is
    // written in lower case, "shop" becomes "shop_ios", and the absent values leave no ssoId key.
    const auto provider =
        std::make_shared<DefaultMetranoParameters>(ReliabilityEnv("OLD", "NEW", std::nullopt, std::nullopt, "shop"));
    const auto storage = std::make_shared<InMemoryEventsStorage>();
    const auto logger = std::make_shared<test::CallRecorder>();
    const MetranoAnalyticsSystem system(std::make_shared<MetranoEventsService>(provider, storage, logger), false);
    // A new output is made for each event, but they share the service of one system, so the
    // numbering carries on from one call to the next.
    const auto log = [&](const QString& uuid, const QByteArray& parameters) {
        BasicEvent event = BasicEvent::telemetry("event", "tag", json(parameters));
        event.uuid = uuid;
        // Given in seconds and stored in milliseconds: 1.5 becomes 1500.
        event.timestamp = 1.5;
        event.projectParameters = Json::Object{{"list", Json::Array{2}}};
        MetranoMetricsOutput(system.service()).log(event);
    };

    log("A", "{}");
    // A bare number is not an object that project parameters could be merged into. The event is
    // not stored, and one error is reported for it.
    log("B", "7");
    log("C", R"({"list":[1],"own":true})");
    ASSERT_TRUE(waitUntilQueuesIdle());

    ASSERT_EQ(storage->events().size(), 2U);
    // The uuid is put into lower case, so the event logged as "C" is found under "c".
    const Json last = storage->events().at("c");
    // Lists under the same key are joined, the event's own items first: [1] and [2] give [1,2].
    // Keys that just the event has stay as they are.
    EXPECT_EQ(last["parameters"], json(R"({"list":[1,2],"own":true})"));
    EXPECT_EQ(last["eventParameters"],
              json(R"({"uuid":"c","sequence":1,"clientEventTimestamp":1500,"clientUploadTimestamp":-1})"));
    EXPECT_EQ(last["clientParameters"]["deviceId"], Json("new"));
    EXPECT_EQ(last["clientParameters"]["client"], Json("shop_ios"));
    EXPECT_FALSE(last["clientParameters"].find("ssoId"));
    EXPECT_THAT(logger->messages, ElementsAre("received error MetranoEventServiceError 0"));
}

} // namespace
} // namespace parvelo::reliability
