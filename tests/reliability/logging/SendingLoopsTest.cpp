/*
 * Runs the upload loops against a sender that answers at once and a clock moved by hand, then
 * compares the seconds at which batches went out. It covers the scheduler an output uses by
 * default, the polling job that replaces it when a toggle is turned, and the loop of the on-demand
 * processor. Entries wait in an in-memory store, which the tests also read to see what stayed
 * behind. The clock starts at the epoch, so a recorded time is the number of seconds since the
 * test began.
 */
#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/logging/storage/LogsStorageV2.h"
#include "kits/reliability/logging/upload/OnDemandLogPipeline.h"
#include "kits/reliability/logging/upload/UploadQueue.h"
#include "kits/reliability/logging/upload/UploadToggles.h"
#include "kits/reliability/toggles/FeatureRegistry.h"
#include "kits/reliability/toggles/LocalFeatureRepository.h"
#include "kits/reliability/toggles/caches/InMemoryFeatureCache.h"
#include "kits/reliability/toggles/strategies/CacheFirstStrategy.h"
#include "platform/core/time/Dates.h"
#include "tests/reliability/logging/UploadFixtures.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordedLogs.h"

#include <gtest/gtest.h>

#include <set>

namespace parvelo::reliability {

namespace {

using namespace std::chrono_literals;
using Times = std::vector<double>;

/// Answers at once, and notes when it was asked.
struct ScriptedSender final : ILogSender {
    bool isSending() const override { return false; }
    double lastSendingTimestamp() const override { return lastAccepted; }

    void send(const LogBatch& batch, Completion<void> completion) override
    {
        times.push_back(secondsSinceEpoch(Clock::current()->now()).count());
        batches.push_back(batch);
        // The batch is already counted here, so size() is the number of this attempt. The
        // completion runs inside send(), before it returns.
        completion(failingAttempts.contains(batches.size()) ? std::unexpected(Error("D", 1)) : Result<void>());
    }

    QString range(std::size_t index) const
    {
        const LogBatch& batch = batches.at(index);
        return batch.front()["message"].toString() + '-' + batch.back()["message"].toString();
    }

    /// Counted from 1.
    std::set<std::size_t> failingAttempts;
    // Left alone by send(); a test sets it to imitate a recent success. The default lies long
    // before the clock's start at 0, so no silence is due.
    double lastAccepted = -100;
    Times times;
    std::vector<LogBatch> batches;
};

/// Turns a toggle from its default value while it lives.
class ForcedToggle {
public:
    explicit ForcedToggle(const FeatureDescription<bool>& description)
    {
        // The turned value has to be in the cache before the registry can ask the repository for
        // it.
        m_cache->setFeatures({{.value = !description.defaultValue, .path = description.id}});
        FeatureRegistry::registerFeature(description.id, std::make_shared<LocalFeatureRepository>(m_cache),
                                         {"FeatureToggle.", CacheFirstStrategy::shared(), kitLogger(),
                                          store::UserDefaults::standard(), "overrides"});
    }

    // The registered repository shares the cache and is not taken out of the registry, so emptying
    // the cache is what brings the default value back.
    ~ForcedToggle() { m_cache->setFeatures({}); }

private:
    std::shared_ptr<InMemoryFeatureCache> m_cache = std::make_shared<InMemoryFeatureCache>("memory");
};

class SendingLoopsTest : public testing::Test {
protected:
    // On a second call the new output is built before the old one is destroyed, and both use the
    // same store and sender.
    void start() { output = std::make_unique<VeskOutput>(productionUpload, sender, storage, parameters); }

    // The clock and the recorder are declared ahead of the output, so they outlive it.
    test::ManualTime time{QDateTime::fromSecsSinceEpoch(0, Qt::UTC)};
    test::RecordedLogs logs;
    std::shared_ptr<ScriptedSender> sender = std::make_shared<ScriptedSender>();
    std::shared_ptr<FixedParameters> parameters = std::make_shared<FixedParameters>();
    std::shared_ptr<ILogsStorage> storage =
        std::make_shared<LogsStorageV2>(StoreDescription{"Vesk", StoreType::inMemory});
    std::unique_ptr<VeskOutput> output;
};

TEST_F(SendingLoopsTest, SchedulerSendsABatchAMinuteAndRestsAtTheFirstEmptyStore)
{
    fill(*storage, 450);
    start();
    time.advance(121s);
    output->write({.message = "late"});
    time.advance(1h);

    EXPECT_EQ(sender->times, Times({1, 61}));
    EXPECT_EQ(sender->range(0), "e1-e200");
    // The first batch takes the 200 oldest and leaves e201 to e450. These 250 are trimmed to the
    // newest 200, so e201 to e250 are lost and the second batch starts at e251.
    EXPECT_EQ(sender->range(1), "e251-e450");
    // The attempt at 121 s finds the store empty and ends the loop, which is why "late" is still
    // stored an hour later.
    EXPECT_EQ(logs.messages().count("[Vesk] no logs to send"), 1);
    EXPECT_EQ(storedMessages(*storage), QStringList{"late"});
}

TEST_F(SendingLoopsTest, SchedulerBacksOffAndStartsOverAfterASuccess)
{
    sender->failingAttempts = {1, 2, 3, 4, 5, 6, 8};
    fill(*storage, 250);
    start();
    time.advance(471s);
    output->write({.message = "next"});
    time.advance(1h);

    // The pauses after failures are 10, 20, 40, 80, 160 and again 160 s, the upper limit. Attempt
    // 7 at 471 s succeeds, so the next comes after the usual 60 s; attempt 8 fails and the pause
    // is back at 10 s.
    EXPECT_EQ(sender->times, Times({1, 11, 31, 71, 151, 311, 471, 531, 541}));
    // After the failed first attempt the 250 entries were trimmed to the newest 200.
    EXPECT_EQ(sender->range(1), "e51-e250");
    EXPECT_EQ(logs.messages().count("[Vesk] Logs sending failed, will retry in 160.0 seconds"), 2);
}

TEST_F(SendingLoopsTest, AReleasedOutputStillStoresButNoLongerSends)
{
    start();
    output->write({.message = "last"});
    // The test still holds the store, so the entry written just before can be kept although the
    // output is gone.
    output.reset();
    time.advance(1h);

    EXPECT_EQ(sender->times, Times());
    EXPECT_EQ(storedMessages(*storage), QStringList{"last"});
}

TEST_F(SendingLoopsTest, PollingJobRetriesAndEndsWithTheFirstAcceptedBatch)
{
    const ForcedToggle polling(schedulerForVeskOutput());
    sender->failingAttempts = {1, 2, 3};
    fill(*storage, 2);
    start();
    time.advance(15s);
    output->write({.message = "late"});
    time.advance(1h);

    // The pauses double from 2 s: 1 + 2 = 3, 3 + 4 = 7, 7 + 8 = 15. The fourth attempt is accepted
    // and the job ends, so "late" is not sent.
    EXPECT_EQ(sender->times, Times({1, 3, 7, 15}));
    // The client timestamp is the time of the attempt, not that of the entries, which were stored
    // with timestamps 1 and 2.
    EXPECT_EQ(sender->batches.at(3).at(0)["clientTimestamp"], "1970-01-01T00:00:15Z");
    EXPECT_EQ(logs.messages().count("received error VeskOutputError 0"), 3);
    EXPECT_EQ(storedMessages(*storage), QStringList{"late"});
}

TEST_F(SendingLoopsTest, PollingJobKeepsTheSilenceUnlessSendingIsIterative)
{
    const ForcedToggle polling(schedulerForVeskOutput());
    // At the first attempt, at 1 s, the last success would be just 0.5 s old, less than the
    // silence of one second. The job gives up instead of trying again later.
    sender->lastAccepted = 0.5;
    fill(*storage, 250);
    start();
    time.advance(10s);
    EXPECT_EQ(sender->times, Times());

    const ForcedToggle iterative(iterativeLogsSending());
    sender->lastAccepted = 10.5;
    start();
    time.advance(5s);
    // The new output starts at 10 s and sends at 11 s, again 0.5 s after the last success, so
    // iterative sending ignores the silence. 250 entries make batches of 200 and 50; the turns at
    // 13, 14 and 15 s find nothing.
    EXPECT_EQ(sender->times, Times({11, 12}));
    EXPECT_EQ(logs.messages().count("[Vesk] no logs to send"), 3);
}

TEST_F(SendingLoopsTest, OnDemandProcessorFiltersAndRunsOneLoopHoweverOftenItIsAsked)
{
    std::shared_ptr<OnDemandLogProcessor> processor;
    OnDemandLogPipeline([&](auto built) { processor = built; },
                        {{1, 200, sender, storage, uploadQueue()}, {60s, 1s}, parameters})
        .level(Log::Level::info)
        .excludedTags({"noise"})
        .build();
    processor->process({.message = "verbose", .level = Log::Level::debug});
    processor->process({.message = "noisy", .tag = "noise"});
    for (const char* message : {"a", "b", "c"}) {
        processor->process({.message = message});
    }
    // Time alone sends nothing here; the loop waits for a request.
    time.advance(10s);
    EXPECT_EQ(storedMessages(*storage), QStringList({"a", "b", "c"}));

    processor->logSendScheduler().requestLogsSending();
    processor->logSendScheduler().requestLogsSending();
    time.advance(2s);
    processor->logSendScheduler().requestLogsSending();
    time.advance(1h);
    // The requests at 10 s start one loop, which sends one entry after 1 s and then one every 60
    // s. The request at 12 s falls into a pause and neither shortens it nor adds a second loop.
    EXPECT_EQ(sender->times, Times({11, 71, 131}));
}

} // namespace

} // namespace parvelo::reliability
