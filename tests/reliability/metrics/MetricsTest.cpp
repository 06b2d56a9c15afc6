/*
 * Checks how traces, events and gauge readings travel from their sources through registries and
 * processors to outputs and delegates. Traces are handed their delegate as a weak pointer, so the
 * tests keep the registry, processor or profiler in a variable of their own. Time is manual
 * wherever a duration or an interval matters, which makes the expected figures exact. The gauge
 * tests share a fixture that starts a collector on an invented source of usage figures, except for
 * the last one, which measures real files.
 */
#include "kits/reliability/metrics/MetricsProcessor.h"
#include "kits/reliability/metrics/MetricsRegistry.h"
#include "kits/reliability/metrics/XcodeProfilerOutput.h"
#include "kits/reliability/metrics/gauges/CPUUsageCollector.h"
#include "kits/reliability/metrics/gauges/FileSystemUsageCollector.h"
#include "kits/reliability/metrics/gauges/RAMUsageCollector.h"
#include "kits/reliability/metrics/traces/Trace.h"
#include "kits/reliability/toggles/telemetry/ToggleFetchParameters.h"
#include "platform/store/Files.h"
#include "tests/reliability/Recorders.h"
#include "tests/support/ManualTime.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace parvelo::reliability {
namespace {

using namespace std::chrono_literals;
using test::json;
using testing::ElementsAre;
using FetchTrace = Trace<ZELBulkFetchTraceParameters>;

// Writes down the name and the time found in the trace's event, ignoring the duration passed
// beside it. The strings thus show both the order of the stops and the figure that an output would
// see.
struct StopRecorder final : TraceDelegate {
    void traceDidStop(const ITrace& trace, Seconds) override
    {
        const BasicEvent event = trace.event();
        stops.append(event.name + ' ' + event.parameters["time"].serialize());
    }

    QStringList stops;
};

// The pointer to the time member tells the generic trace which field of its parameters receives
// the measured duration.
std::shared_ptr<FetchTrace> makeTrace(const QString& name, std::optional<QString> tag,
                                      std::weak_ptr<TraceDelegate> delegate)
{
    return std::make_shared<FetchTrace>(TraceDescription<ZELBulkFetchTraceParameters>{name, "project", tag},
                                        &ZELBulkFetchTraceParameters::time, delegate);
}

// The order of the three stops matters as much as their times: subtrace, parent, and last the
// trace that nobody stopped.
TEST(TraceTest, StopsOnceWithItsSubtracesFirstAndAtTheLatestWhenDestroyed)
{
    test::ManualTime time;
    const auto recorder = std::make_shared<StopRecorder>();
    const auto registry = std::make_shared<MetricsRegistry>();
    registry->addDelegate(recorder);

    const auto parent = makeTrace("parent", {}, registry);
    auto abandoned = makeTrace("abandoned", {}, registry);
    // The parent alone holds this subtrace. It is reported when the parent stops, with time 0
    // because it was never started.
    parent->addSubtrace(makeTrace("never started", {}, registry));
    parent->start();
    abandoned->start();

    // 12300 microseconds are 12.3 milliseconds, and the fraction is cut off to give 12.
    time.advance(12300us);
    parent->stop();
    time.advance(1s);
    // A second stop is ignored; otherwise the parent would appear again with 1012.
    parent->stop();
    // Giving up the last pointer destroys a running trace, which stops it. It has run for 12.3 +
    // 1000 milliseconds, so 1012 is reported.
    abandoned.reset();

    EXPECT_THAT(recorder->stops, ElementsAre("never started 0", "parent 12", "abandoned 1012"));
}

TEST(MetricsRegistryTest, AttachesProjectParametersOnlyToEventsThatAskForThem)
{
    const auto output = std::make_shared<test::MetricsRecorder>();
    const auto registry = std::make_shared<MetricsRegistry>();
    const Json::Object parameters{{"region", "north"}};
    registry->addOutput(output);
    // The parameters belong to the project "shop"; events of another project do not get them.
    registry->setProjectParameters("shop", parameters);

    registry->log(BasicEvent("asks", "shop", std::nullopt, {}, true, {}));
    registry->log(BasicEvent("does not ask", "shop", std::nullopt, {}, false, {}));
    // Asks for parameters, but none are set for "other". The event is still passed on, with the
    // field left empty.
    registry->log(BasicEvent("asks in vain", "other", std::nullopt, {}, true, {}));
    ASSERT_TRUE(waitUntilQueuesIdle());

    ASSERT_EQ(output->metrics.size(), 3U);
    EXPECT_EQ(Json(output->metrics[0].projectParameters), Json(parameters));
    EXPECT_FALSE(output->metrics[1].projectParameters);
    EXPECT_FALSE(output->metrics[2].projectParameters);
}

TEST(InMemoryMetricsStorageTest, StartsAnewWithTheFiftySecondEvent)
{
    InMemoryMetricsStorage storage;
    // Fills the storage with 51 events, the most it holds. The next one does not push out the
    // oldest but clears everything first and is then alone.
    for (int count = 0; count < 51; ++count)
        storage.log(BasicEvent::telemetry("old", "tag", {}));
    EXPECT_EQ(storage.metrics().size(), 51U);

    storage.log(BasicEvent::telemetry("new", "tag", {}));

    ASSERT_EQ(storage.metrics().size(), 1U);
    EXPECT_TRUE(storage.metrics()[0].description.contains("new #tag"));
}

// One filter guards both ways through the processor, events to the outputs and stopped traces to
// the delegates. An event without any tag is refused just like one with a wrong tag.
TEST(MetricsProcessorTest, PassesOnlyWhatCarriesAnAllowedTag)
{
    const auto output = std::make_shared<test::MetricsRecorder>();
    const auto recorder = std::make_shared<StopRecorder>();
    const auto processor = std::make_shared<MetricsProcessor>(
        MetricsProcessor({std::make_shared<MetricsTagsFilter>(QStringList{"net"})}, {output}, {recorder}));

    for (const auto& tag : std::vector<std::optional<QString>>{"net", "ui", std::nullopt}) {
        const auto trace = makeTrace(tag.value_or("untagged"), tag, processor);
        processor->log(trace->event());
        // The traces are never started, which is why the one that passes is reported with time 0.
        trace->stop();
    }

    EXPECT_THAT(output->metrics, ElementsAre(testing::Field(&BasicEvent::name, "net")));
    EXPECT_THAT(recorder->stops, ElementsAre("net 0"));
}

TEST(ProfilerOutputTest, MarksEventsAndTheEndsOfTraces)
{
    // Qt takes the message handler as a plain function pointer, so the lambda may not capture
    // anything and needs a static list to write to.
    static QStringList marks;
    const auto record = [](QtMsgType, const QMessageLogContext& context, const QString& text) {
        // The brackets make the text a QString first; two character pointers could not be added.
        marks.append(context.category + (": " + text));
    };
    // The handler is installed while the capture is initialised, that is, on this line. The guard
    // puts the previous one back on every way out of the test.
    const auto restore = qScopeGuard([previous = qInstallMessageHandler(record)] { qInstallMessageHandler(previous); });
    const auto profiler = std::make_shared<XcodeProfilerOutput>("shop", "marks");

    const auto trace = makeTrace("load", {}, profiler);
    profiler->log(BasicEvent::telemetry("tap", "ui", {}));
    trace->stop();

    EXPECT_THAT(marks, ElementsAre("shop.marks: event tap ui", "shop.marks: end load untagged"));
}

/// Uses 100 megabytes more at each look, and half a core all the time.
struct GrowingUsage final : IResourcesUsageProvider {
    // The count goes up before it is used, so the first look gives 100 megabytes, the second 200
    // and so on. The product is computed in 64 bits because the counter has that type.
    std::optional<std::int64_t> usedRam() const override { return ++looks * (100 << 20); }
    std::int64_t deviceRam() const override { return std::int64_t{4} << 30; }
    // Follows the manual clock, so processor time grows by half a second with every second that
    // the test lets pass.
    Seconds cpuTime() const override { return Clock::current()->uptime() / 2; }
    // More than the reported figure can hold: the processor test expects 255 in its place.
    int cpuCoresCount() const override { return 300; }
    std::optional<std::uint64_t> size(const QString&) const override { return std::nullopt; }

    mutable std::int64_t looks = 0;
};

class GaugeTest : public testing::Test {
protected:
    // Starts a collector that takes a sample every second, reports after 4.5 seconds and works on
    // the newest three samples. The caller receives the only lasting pointer to it and ends the
    // measuring by letting go.
    template <class Collector>
    std::shared_ptr<Collector> startCollector()
    {
        const auto collector =
            std::make_shared<Collector>(GaugeSetup{"usage", output, std::make_shared<GrowingUsage>()},
                                        std::make_unique<GCDGaugeDispatcher>(1s, 4.5s, DispatchQueue::main()), 3);
        collector->start();
        return collector;
    }

    test::ManualTime time;
    std::shared_ptr<test::MetricsRecorder> output = std::make_shared<test::MetricsRecorder>();
};

TEST_F(GaugeTest, MemoryIsSummedUpFromTheNewestSamplesUntilTheCollectorIsReleased)
{
    auto collector = startCollector<RAMUsageCollector>();
    // Samples at 1, 2, 3 and 4 seconds read 100, 200, 300 and 400 megabytes. The report at 4.5
    // seconds uses the last three: lowest 200, highest 400, average and median 300.
    time.advance(5s);
    collector.reset();
    // Enough time for many more reports, none of which may come after the release.
    time.advance(60s);

    ASSERT_EQ(output->metrics.size(), 1U);
    const Json& figures = output->metrics[0].parameters;
    EXPECT_EQ(figures,
              json(R"({"deviceRamSize":4,"minRamUsed":200,"maxRamUsed":400,"avgRamUsed":300,"medianRamUsed":300})"));
    EXPECT_EQ(decodeJson<RAMParameters>(figures).value().maxRamUsed, 400);
    // The merge replaces the device size by 256, which the field cannot hold. Reading fails as a
    // whole instead of wrapping the number round.
    EXPECT_FALSE(decodeJson<RAMParameters>(figures.merged(json(R"({"deviceRamSize":256})"))));
}

TEST_F(GaugeTest, ProcessorUseIsAShareOfTheTimeThatPassed)
{
    const auto collector = startCollector<CPUUsageCollector>();
    time.advance(5s);

    // Half a second of processor time per second gives 50 percent in every sample, so all four
    // figures agree.
    EXPECT_EQ(output->metrics.at(0).parameters,
              json(R"({"cpuCoresCount":255,"minCpuUsage":50,"maxCpuUsage":50,"avgCpuUsage":50,"medianCpuUsage":50})"));
}

TEST_F(GaugeTest, RealFoldersAreMeasuredAndAMissingOneReportsNothing)
{
    const QTemporaryDir root;
    // The files under main and tmp add up to 10 + 20 + 3 = 33, including the hidden one in a
    // subfolder. The 500 bytes of app are counted on their own.
    for (const auto& [name, size] : {std::pair{"main/a", 10}, {"main/deep/.b", 20}, {"tmp/c", 3}, {"app", 500}})
        ASSERT_TRUE(store::writeFileAtomically(root.filePath(name), QByteArray(size, 'x')));
    const auto system = std::make_shared<OSResourcesUsageProvider>();
    FileSystemUsageCollector collector{
        {"files", output, system}, root.filePath("main"), root.filePath("tmp"), root.filePath("app")};

    collector.collect();
    // With one folder missing no partial sum is reported, so the count of metrics stays at one.
    collector.temporaryDirectory = root.filePath("absent");
    collector.collect();

    ASSERT_EQ(output->metrics.size(), 1U);
    EXPECT_EQ(output->metrics[0].parameters, json(R"({"filesSize":33,"appSize":500})"));
    EXPECT_FALSE(decodeJson<FSParameters>(json(R"({"filesSize":33})")));
    // The real memory use differs from run to run, so it is just held between one mebibyte and the
    // memory of the device.
    EXPECT_THAT(system->usedRam().value(), testing::AllOf(testing::Gt(1 << 20), testing::Lt(system->deviceRam())));
}

} // namespace
} // namespace parvelo::reliability
