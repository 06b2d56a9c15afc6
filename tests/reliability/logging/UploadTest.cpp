/*
 * Sends batches through the real log sender to a local sandbox server and checks what arrives, how
 * failures are classified and when the next attempt is made. Two kinds of time meet here: pauses
 * follow a manual clock, while requests and answers take real time. The tests therefore advance
 * the clock, wait for the answer, and advance by zero so that the work it queued can run. Stores
 * on disk belong to an application id, which the tests replace with one of their own; the last
 * test passes it to a second process.
 */
#include "kits/reliability/logging/storage/LogsStorageV2.h"
#include "kits/reliability/logging/upload/GzipAdapter.h"
#include "kits/reliability/logging/upload/VeskLogSender.h"
#include "kits/reliability/logging/upload/VeskLogSenderError.h"
#include "kits/reliability/metrics/MetricsRegistry.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/encoding/Compression.h"
#include "platform/core/time/Dates.h"
#include "platform/net/HttpSession.h"
#include "tests/reliability/logging/UploadFixtures.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordedLogs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace parvelo::reliability {

namespace {

using namespace std::chrono_literals;

// Its presence tells the restart test that it is the second process, and its value is the
// application id to use.
constexpr char applicationIdVariable[] = "PARVELO_TEST_APPLICATION_ID";

// The store is named without a folder, so its place depends on the current application id. The
// caller needs a ScopedApplicationId to stay apart from other data.
std::unique_ptr<VeskOutput> makeOutput(std::shared_ptr<ILogSender> sender)
{
    return std::make_unique<VeskOutput>(productionUpload, sender,
                                        std::make_shared<LogsStorageV2>(StoreDescription{"Vesk"}),
                                        std::make_shared<FixedParameters>());
}

std::shared_ptr<VeskLogSender> makeSender(const QUrl& baseUrl)
{
    const auto session = std::make_shared<net::HttpSession>(net::HttpSessionConfiguration::ephemeral());
    return std::make_shared<VeskLogSender>(VeskLogSender::endpoint(baseUrl), session, std::make_shared<GzipAdapter>());
}

Json uploadedBatch(const test::Sandbox& sandbox)
{
    // Reads just the first request, and at(0) fails if there was none.
    return Json::parse(gunzip(sandbox.requests("logs", "/front-logs/logs").at(0).body).value()).value();
}

void awaitUpload(test::ManualTime& time, const ILogSender& sender)
{
    // One second is the delay before an output's first attempt.
    time.advance(1s);
    // A failed assertion leaves just this helper, so the calling test goes on.
    ASSERT_TRUE(test::waitUntil([&] { return sender.lastSendingTimestamp() > 0; }));
    time.advance(0s);
}

class UploadTest : public testing::Test {
protected:
    Result<void> send(const LogBatch& batch)
    {
        // Shared with the completion, which may still run on another thread after the wait below
        // has given up.
        const auto outcome = std::make_shared<Guarded<std::optional<Result<void>>>>();
        sender->send(batch, [outcome](Result<void> result) { outcome->set(result); });
        EXPECT_TRUE(test::waitUntil([&] { return outcome->get().has_value(); }));
        time.advance(0s);
        // Throws if no answer came in time, because the optional is then still empty.
        return outcome->get().value();
    }

    // Needs at least one recorded metric, since back() on an empty list is undefined.
    static QString lastMetric() { return MetricsRegistry::shared()->storage().metrics().back().description; }

    test::Sandbox sandbox;
    test::ScopedApplicationId application;
    test::ManualTime time;
    std::shared_ptr<VeskLogSender> sender = makeSender(QUrl(sandbox.url("logs")));
};

TEST_F(UploadTest, EntriesArriveWithTheClientsParameters)
{
    const auto output = makeOutput(sender);
    // Each key tests who wins: the entry's own message and the time of sending beat the metadata,
    // while the metadata's deviceId beats the client's "device".
    const LogMetadata metadata{{"message", "loses"}, {"deviceId", "wins"}, {"clientTimestamp", "loses"}, {"n", 5}};
    output->write({.message = "привет",
                   .level = Log::Level::warning,
                   .metadata = metadata,
                   .tag = "brk",
                   .timestamp = 1.123,
                   .file = "f"});
    output->write(
        {.message = "dated", .level = Log::Level::off, .metadata = LogMetadata{{"at", time.now()}}, .timestamp = 2});
    awaitUpload(time, *sender);

    EXPECT_EQ(sandbox.refusals(), QStringList());
    const Json batch = uploadedBatch(sandbox);
    Json::Object first = *batch[0].asObject();
    // These two depend on the machine that runs the test.
    first.remove("osVersion").remove("model");
    const Json::Object expected{
        {"level", "WARN"},
        {"message", "привет"},
        {"tag", "brk"},
        {"n", 5},
        {"timestamp", "1970-01-01T00:00:01.123Z"},
        {"clientTimestamp", "2024-03-01T12:00:01.000Z"},
        {"deviceId", "wins"},
        {"ssoId", "sso"},
        {"platform", "ios"},
        {"appVersion", "unknown"},
        {"origin", "origin"},
        {"system", "bnpl_sdk_ios"},
    };
    EXPECT_EQ(Json(first), Json(expected));
    // Level off has no name of its own in the upload and goes out as DEBUG.
    EXPECT_EQ(batch[1]["level"], Json("DEBUG"));
    // The date in the metadata can't be written as JSON, so the metadata is replaced by this note
    // and the entry still arrives.
    EXPECT_EQ(batch[1]["error"], Json("original metadata was discarded because it is not valid json object"));
}

TEST_F(UploadTest, FailuresAreClassifiedAndLeaveTheSendingTimeAlone)
{
    const std::pair<test::SandboxScript, QString> failures[] = {
        {{.status = 429}, "tooManyRequests"},
        {{.status = 503}, "serverError"},
        {{.status = 408}, "timeOut"},
        {{.status = 404}, "other"},
        {{.drop = test::Drop::beforeHandling}, "other"},
        {{.status = 500, .body = "half of this", .drop = test::Drop::midBody}, "serverError"},
    };
    for (const auto& [script, errorType] : failures) {
        SCOPED_TRACE(script.status);
        sandbox.script("logs", script);
        const Result<void> outcome = send({{{"message", "m"}}});

        ASSERT_FALSE(outcome);
        // Just status 429 gives the error for a rate limit; the others are told apart in the
        // metric alone.
        EXPECT_EQ(outcome.error().is(VeskLogSenderError::requestRateLimitExceeded), script.status == 429);
        EXPECT_TRUE(lastMetric().contains("logger.logsSending.fail"));
        EXPECT_TRUE(lastMetric().contains('"' + errorType + '"'));
        EXPECT_FALSE(sender->isSending());
    }
    EXPECT_EQ(sender->lastSendingTimestamp(), 0);
}

TEST_F(UploadTest, AReleasedSenderDropsItsAnswer)
{
    sandbox.script("logs", {.held = true});
    const auto wasCalled = std::make_shared<std::atomic<bool>>(false);
    sender->send({{{"message", "m"}}}, [wasCalled](const Result<void>&) { *wasCalled = true; });
    // The request must have reached the server before the sender is released, otherwise there
    // would be no answer to drop.
    ASSERT_TRUE(test::waitUntil([&] { return !sandbox.requests("logs").empty(); }));
    EXPECT_TRUE(sender->isSending());

    sender.reset();
    sandbox.release("logs");

    // The completion holds the second reference. Once the count is back to 1 the completion is
    // destroyed, so it can't be called after the check.
    ASSERT_TRUE(test::waitUntil([&] { return wasCalled.use_count() == 1; })) << "the completion is let go";
    EXPECT_FALSE(*wasCalled);
}

TEST_F(UploadTest, AnEmptyBatchMakesNoRequestButAnInvalidOneDoes)
{
    EXPECT_TRUE(send({}));
    EXPECT_EQ(sender->lastSendingTimestamp(), 0);

    // Neither a date nor NaN can be written as JSON, so both entries fall out. The request is
    // still made, with an empty list, while the metric counts the 2 entries given.
    EXPECT_TRUE(send({{{"at", time.now()}}, {{"n", qQNaN()}}}));
    EXPECT_EQ(uploadedBatch(sandbox).serialize(), "[]");
    EXPECT_TRUE(lastMetric().contains("\"batchSize\" : 2"));
    // Another sender reads the same time, so it is kept outside the object that did the sending.
    EXPECT_EQ(makeSender({})->lastSendingTimestamp(), secondsSinceEpoch(time.now()).count());
}

TEST_F(UploadTest, TheSchedulerBacksOffFromServerErrorsAndStartsOverAfterASuccess)
{
    const test::RecordedLogs logs;
    const auto storage = std::make_shared<LogsStorageV2>(StoreDescription{"Vesk", StoreType::inMemory});
    VeskOutput output(productionUpload, sender, storage, std::make_shared<FixedParameters>());
    const auto retries = [&] { return logs.messages().filter("will retry in"); };
    // Stops one second short of the pause to show that nothing is sent early, then lets the
    // attempt fall due. Returns the number of requests made before that attempt.
    const auto attemptsAfter = [&](Seconds pause) {
        time.advance(pause - 1s);
        EXPECT_FALSE(sender->isSending()) << "too early, after " << pause.count() - 1 << " s";
        const std::size_t before = sandbox.requests("logs").size();
        time.advance(1s);
        return before;
    };
    const auto awaitRetry = [&](qsizetype count) {
        EXPECT_TRUE(test::waitUntil([&] { return retries().size() == count; }));
        time.advance(0s);
        // Gives an empty string if the message never came, so the comparison fails without a
        // crash.
        return retries().value(count - 1);
    };

    sandbox.script("logs", {.status = 500, .times = 6});
    output.write({.message = "kept"});
    // Each pair is the pause before an attempt and the pause announced once it has failed. The
    // pause doubles from 10 s and stays at 160 s.
    const std::pair<Seconds, QString> failures[] = {
        {1s, "10.0"}, {10s, "20.0"}, {20s, "40.0"}, {40s, "80.0"}, {80s, "160.0"}, {160s, "160.0"},
    };
    for (qsizetype attempt = 0; const auto& [pause, next] : failures) {
        // Before attempt n + 1 there were n requests; the increment in the next line then waits
        // for retry message n + 1.
        EXPECT_EQ(attemptsAfter(pause), attempt);
        EXPECT_EQ(awaitRetry(++attempt), "[Vesk] Logs sending failed, will retry in " + next + " seconds");
    }
    EXPECT_TRUE(lastMetric().contains(R"("serverError")"));

    // The script covers six requests, so the seventh is accepted and empties the store.
    attemptsAfter(160s);
    ASSERT_TRUE(test::waitUntil([&] { return storage->getLogs(0).empty(); }));
    time.advance(0s);
    sandbox.script("logs", {.status = 429});
    output.write({.message = "next"});
    // After a success the pause is 60 s. The 7 requests so far are six failures and one success.
    EXPECT_EQ(attemptsAfter(60s), 7U);
    // The pause is back at 10 s instead of 160 s, and a rate limit starts the same series as a
    // server error.
    EXPECT_EQ(awaitRetry(7), "[Vesk] Logs sending failed, will retry in 10.0 seconds");
    EXPECT_TRUE(lastMetric().contains(R"("tooManyRequests")"));
    EXPECT_EQ(storedMessages(*storage), QStringList{"next"});
}

// Returns without waiting for queues or moving a clock, so what is still queued has to reach the
// file while the process is ending.
void logAndQuit(const QString& applicationId)
{
    const test::ScopedApplicationId application(applicationId);
    const auto output = makeOutput(makeSender({}));
    output->write({.message = "closing", .timestamp = 1});
    output->write({.message = "last words", .timestamp = 2});
}

/// Runs itself once more, as the earlier process.
TEST(UploadRestartTest, TheNextProcessUploadsWhatWasLoggedAtTheVeryEnd)
{
    if (qEnvironmentVariableIsSet(applicationIdVariable)) {
        logAndQuit(qEnvironmentVariable(applicationIdVariable));
        return;
    }
    test::Sandbox sandbox;
    const test::ScopedApplicationId application;
    // Has to be set before the process is started, which inherits it and so opens the store of the
    // same application.
    qputenv(applicationIdVariable, HostApplication::current()->identifier().toUtf8());
    const int status =
        QProcess::execute(QCoreApplication::applicationFilePath(), {"--gtest_filter=UploadRestartTest.*"});
    qunsetenv(applicationIdVariable);
    // A process that could not start or crashed gives a negative status, so this also rules out a
    // child that never logged.
    ASSERT_EQ(status, 0);

    test::ManualTime time;
    const auto sender = makeSender(QUrl(sandbox.url("logs")));
    const auto output = makeOutput(sender);
    awaitUpload(time, *sender);

    // Index 1 is the later of the two entries, the one written just before the process ended.
    EXPECT_EQ(uploadedBatch(sandbox)[1]["message"], Json("last words"));
}

} // namespace

} // namespace parvelo::reliability
