/*
 * Follows a toggle's value through its possible sources: a stored override, the cache behind the
 * repository, and the default in its description. The fixture wires one context to a cache, a
 * defaults file in a temporary folder and two recorders, so a test can fill any source and see
 * which one wins and what is reported. Toggles themselves find their source through the static
 * feature registry, to which the later tests add the same repository. The last test works on the
 * file cache alone.
 */
#include "kits/reliability/toggles/Toggle.h"

#include "kits/reliability/storage/LoggerDirectory.h"
#include "kits/reliability/toggles/FeatureAdapter.h"
#include "kits/reliability/toggles/FeatureAdapterError.h"
#include "kits/reliability/toggles/caches/FileFeatureCache.h"
#include "kits/reliability/toggles/caches/InMemoryFeatureCache.h"
#include "kits/reliability/toggles/remote/ZELFeatureRepository.h"
#include "kits/reliability/toggles/strategies/CacheFirstStrategy.h"
#include "platform/store/Files.h"
#include "tests/reliability/Recorders.h"
#include "tests/support/RecordedLogs.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace parvelo::reliability {
namespace {

using test::json;
using testing::ElementsAre;

class ToggleTest : public testing::Test {
protected:
    // Also called while the context member is being initialised, so it may use only members
    // declared before that one.
    OverridingStrategy strategy() const
    {
        return {"FeatureToggle.", CacheFirstStrategy::shared(), logger, defaults, "overrides"};
    }

    const FeatureDescription<bool> flag{.id = "team/flag", .defaultValue = false};
    // Has to stay above the defaults, whose file lies inside it: members are built in the order of
    // declaration and destroyed in reverse.
    QTemporaryDir folder;
    std::shared_ptr<store::UserDefaults> defaults = std::make_shared<store::UserDefaults>(folder.filePath("defaults"));
    std::shared_ptr<test::CallRecorder> logger = std::make_shared<test::CallRecorder>();
    std::shared_ptr<test::MetricsRecorder> output = std::make_shared<test::MetricsRecorder>();
    std::shared_ptr<InMemoryFeatureCache> cache = std::make_shared<InMemoryFeatureCache>("memory");
    std::shared_ptr<ZELFeatureRepository> repo = std::make_shared<ZELFeatureRepository>(cache);
    std::shared_ptr<ReliabilityKitContext> context =
        std::make_shared<ReliabilityKitContext>(repo, strategy(), logger, output);
};

TEST_F(ToggleTest, AnOverrideBeatsTheCacheWhichBeatsTheDefault)
{
    EXPECT_FALSE(context->feature(flag).value);
    // An entry for another id changes nothing, so the default still applies.
    cache->setFeatures({{nullptr, true, "other"}});
    EXPECT_FALSE(context->feature(flag).value);

    // Of two entries with the same id the first one counts, and its number 1 is read as true. The
    // null under "none" is left out of the analytics parameters.
    cache->setFeatures({{json(R"({"group":"b","none":null})"), 1, flag.id}, {nullptr, false, flag.id}});
    EXPECT_TRUE(context->feature(flag).value);
    EXPECT_EQ(Json(context->feature(flag).analyticsParameters), json(R"({"group":"b"})"));

    // The id inside the given feature is ignored. What is stored carries the id of the
    // description, as the bytes below show.
    context->overrideFeature(flag, {false, "another id"});
    EXPECT_FALSE(context->feature(flag).value);
    EXPECT_EQ(defaults->data("FeatureToggle.team/flag"),
              R"({"value":false,"id":"team/flag","analyticsParameters":{}})");
    EXPECT_TRUE(logger->calls.empty());
}

TEST_F(ToggleTest, ACachedValueOfAnotherTypeIsReportedAndGivesTheDefault)
{
    // The text "true" is not taken for a boolean. The default is used, and the mismatch is both
    // logged and sent as a metric.
    cache->setFeatures({{nullptr, "true", flag.id}});

    EXPECT_FALSE(context->feature(flag).value);
    EXPECT_THAT(logger->messages, ElementsAre("failed to parse toggles JSON from API"));
    ASSERT_EQ(output->metrics.size(), 1U);
    EXPECT_EQ(output->metrics[0].name, "reliabilityKit.featureToggles.single.parsingFailed");
    EXPECT_EQ(output->metrics[0].parameters, json(R"({"toggleId":"team/flag"})"));
}

TEST_F(ToggleTest, AnUnreadableOverrideGivesTheDefaultAndNotTheCachedValue)
{
    cache->setFeatures({{nullptr, true, flag.id}});
    // Written past the context to plant an override that it cannot read: unlike in the cache, a 1
    // does not pass for a boolean here.
    defaults->set("FeatureToggle.team/flag", QByteArray(R"({"value":1,"id":"team/flag","analyticsParameters":{}})"));

    // The cache holds a valid true, yet the result is false: a broken override leads straight to
    // the default and does not fall through to the cache.
    EXPECT_FALSE(context->feature(flag).value);
    ASSERT_EQ(logger->messages.size(), 2);
    EXPECT_TRUE(logger->messages[0].startsWith("cant decode FeatureOverride because: "));
    EXPECT_EQ(logger->messages[1], "received error FeatureContextError 0");
    EXPECT_TRUE(output->metrics.empty());
}

TEST_F(ToggleTest, AValueThatCannotBeStoredLeavesTheEarlierOverride)
{
    const FeatureDescription<double> share{.id = "team/share", .defaultValue = 0};
    context->overrideFeature(share, {0.5});

    // JSON has no way to write NaN, so encoding fails before anything is stored, and 0.5 stays in
    // force.
    context->overrideFeature(share, {qQNaN()});

    EXPECT_EQ(context->feature(share).value, 0.5);
    ASSERT_EQ(logger->messages.size(), 1);
    EXPECT_TRUE(logger->messages[0].startsWith("failed to override feature team/share because: "));
}

TEST_F(ToggleTest, AStoredOverrideCountsOnlyOnceTheToggleIsRegistered)
{
    const test::RecordedLogs logs;
    const Toggle toggle(flag);
    // The override is in the defaults, but the toggle asks the registry, which has no entry for
    // this id yet and so leaves it with the default.
    context->overrideFeature(flag, {true});
    EXPECT_FALSE(toggle.wrappedValue());

    FeatureRegistry::registerFeature(flag.id, repo, strategy());
    EXPECT_TRUE(toggle.wrappedValue());

    // Registering the id again replaces the earlier entry and logs a message. The new prefix
    // "Other." leads to a key without an override, so the value goes back to the default. The id
    // is still listed once.
    FeatureRegistry::registerFeature(flag.id, repo,
                                     {"Other.", CacheFirstStrategy::shared(), logger, defaults, "overrides"});
    EXPECT_FALSE(toggle.wrappedValue());
    EXPECT_THAT(repo->registeredFeatureIds(), ElementsAre(flag.id));
    EXPECT_THAT(logs.messages(), ElementsAre("context with this id already registered"));
}

TEST_F(ToggleTest, TheListenerLearnsOfEachReadingButIsNotKeptAlive)
{
    struct Listener final : TogglesListener {
        void didResolve(const Feature<Json>& feature, const FeatureDescription<Json>& description) override
        {
            // Puts id, value and default side by side, so a reading of the default can be told
            // from one that found something else.
            readings.push_back(Json::Array{feature.id, feature.value, description.defaultValue});
        }

        std::vector<Json> readings;
    };
    const Toggle<int> toggle({.id = "team/limit", .defaultValue = 1});
    auto listener = std::make_shared<Listener>();
    FeatureRegistry::setTogglesListener(listener);

    // Nothing is registered for this id yet, but the listener hears of the reading all the same.
    EXPECT_EQ(toggle.wrappedValue(), 1);
    cache->setFeatures({{nullptr, 2, "team/limit"}});
    FeatureRegistry::registerFeature("team/limit", repo, strategy());
    EXPECT_EQ(toggle.wrappedValue(), 2);
    EXPECT_THAT(listener->readings, ElementsAre(json(R"(["team/limit",1,1])"), json(R"(["team/limit",2,1])")));

    // The registry does not own the listener, so this destroys it. Reading the toggle afterwards
    // has to work without one.
    listener.reset();
    EXPECT_FALSE(FeatureRegistry::togglesListener());
    EXPECT_EQ(toggle.wrappedValue(), 2);
}

TEST_F(ToggleTest, TheAdapterSetsAToggleFromEitherTextFormAndFromNoOther)
{
    const FeatureAdapter adapter(flag, context);

    ASSERT_TRUE(adapter.setValue("true"));
    // Neither other words, nor a number, nor an object without "value" is accepted.
    for (const char* text : {"no", "0", R"({"other":false})"})
        EXPECT_FALSE(adapter.setValue(text)) << text;
    // Half of a surrogate pair cannot be turned into valid UTF-8, which yields an error of the
    // adapter's own type.
    EXPECT_TRUE(adapter.setValue(QString(QChar(0xD800))).error().is<FeatureAdapterError>());
    // Still true after four refused texts: a failed call leaves the earlier value alone.
    EXPECT_EQ(adapter.value(), "{\n  \"value\" : true\n}");

    ASSERT_TRUE(adapter.setValue(R"({"value": false})"));
    EXPECT_EQ(adapter.shortValue(), "false");
}

TEST(FileFeatureCacheTest, KeepsTheFirstContentThatItCouldReadUntilItIsReset)
{
    FileFeatureCache cache("file", "toggles.json");
    // ASSERT_TRUE returns without a value, so the lambda has to return void. A failure leaves the
    // lambda but not the test around it.
    const auto write = [](const QByteArray& content) {
        ASSERT_TRUE(store::writeFileAtomically(loggerDirectory().value() + "/toggles.json", content));
    };
    EXPECT_TRUE(cache.features().error().is(FeatureCacheError::emptyCache));
    // The JSON at the end is valid, but a mebibyte of spaces in front makes the file too large. It
    // is then treated like a missing one.
    write(QByteArray(1 << 20, ' ') + R"([{"zel":null,"value":1,"path":"a"}])");
    const auto oversized = cache.features();
    ASSERT_FALSE(oversized) << "larger than the kit writes";
    EXPECT_TRUE(oversized.error().is(FeatureCacheError::emptyCache));

    // The key "zel" has to be present even if its value is null. The failed reading is not kept,
    // so the corrected file is read next time.
    write(R"([{"value":1,"path":"a"}])");
    EXPECT_TRUE(cache.features().error().is<JsonError>());

    write(R"([{"zel":null,"value":1,"path":"a"}])");
    EXPECT_EQ(cache.features().value().size(), 1U);
    // The list with one entry is already held in memory, so the changed file goes unnoticed until
    // the reset.
    write("[]");
    EXPECT_EQ(cache.features().value().size(), 1U);

    // Forgets what was read but leaves the file in place: the next call reads the empty list from
    // it instead of failing with an empty cache.
    cache.reset();
    EXPECT_TRUE(cache.features().value().empty());
}

} // namespace
} // namespace parvelo::reliability
