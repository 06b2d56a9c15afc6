/*
 * Tests the path of a log call from the logger, or the decorator in front of it, through the
 * processors to a recorder that keeps the entries. The fixture supplies a logger with one recorder
 * and a manual clock, and advancing that clock by zero seconds lets queued work run before the
 * results are read. The last test leaves the logger out and feeds a filtering pipeline directly.
 */
#include "kits/reliability/errors/ErrorValue.h"
#include "kits/reliability/logging/LoggerSystemDecorator.h"
#include "kits/reliability/logging/pipeline/LogEntryProcessorFactory.h"
#include "kits/reliability/logging/pipeline/LogPipeline.h"
#include "kits/reliability/logging/upload/VeskOutputError.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordedLogs.h"

#include <gtest/gtest.h>

namespace parvelo::reliability {

namespace {

class LoggerTest : public testing::Test {
protected:
    // The recorder listens in production only, and most tests log without choosing an environment,
    // so they rely on production being the one a new logger starts in.
    LoggerTest() { logger->addProcessors({recorder}, Log::Env::production); }

    test::ManualTime time{QDateTime::fromSecsSinceEpoch(1000, Qt::UTC)};
    std::shared_ptr<test::LogRecorder> recorder = std::make_shared<test::LogRecorder>();
    std::shared_ptr<BrenmarLogger> logger = std::make_shared<BrenmarLogger>();
};

TEST_F(LoggerTest, JoinsItemsWithSpacesButNotTheElementsOfAList)
{
    logger->log({"a", 1, "b"}, Log::Level::info);
    // A separator goes in only once there is text before it: the leading empty item adds nothing,
    // while the trailing one still leaves a space, giving "a ".
    logger->log({"", "a", ""}, Log::Level::info);
    // List elements are joined without spaces: "x", "2.0" and the error's text "bad" make
    // "x2.0bad". The byte 0xff is not valid UTF-8 and contributes nothing.
    logger->log({QVariantList{"x", 2.0, errorValue(Error("D", 1, "bad")), QByteArray("\xff")}, "y"}, Log::Level::info);

    EXPECT_EQ(recorder->messages(), QStringList({"a 1 b", "a ", "x2.0bad y"}));
}

TEST_F(LoggerTest, RendersAChainedErrorWithItsCause)
{
    logger->log({errorValue(VeskOutputError(VeskOutputErrorCode::sendLogsFailed, Error("D", 7)))}, Log::Level::info);

    EXPECT_TRUE(recorder->messages().at(0).contains("VeskOutputError(sendLogsFailed) - D(7)"));
}

TEST_F(LoggerTest, RecordsWhenAndWhereTheCallWasMade)
{
    // The log call must stay on the line directly below, since its expected line number is
    // computed as this one plus one.
    const auto line = std::source_location::current().line() + 1;
    logger->log({"main"}, Log::Level::info);
    DispatchQueue::serial("q").async([&] { logger->log({"queue"}, Log::Level::info); });
    // Runs the queued call; without it only the entry from the main thread would be there.
    time.advance(Seconds(0));

    const auto entries = recorder->entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].timestamp, 1000);
    EXPECT_EQ(entries[0].line, line);
    EXPECT_EQ(entries[0].thread, Log::Thread{"Main"});
    EXPECT_EQ(entries[1].thread, Log::Thread{"q"});
}

TEST_F(LoggerTest, RunsOnlyTheCurrentEnvironmentAndOnlyUntilReset)
{
    // Each condition that drops a message is undone before the next is tried, so each loss has a
    // single cause. The reset comes last because nothing is logged after it, yet what the recorder
    // already holds remains.
    logger->setEnvironment(Log::Env::debug);
    logger->log({"other environment"}, Log::Level::info);
    logger->setEnvironment(Log::Env::production);
    logger->setEnabled(false);
    logger->log({"disabled"}, Log::Level::info);
    logger->setEnabled(true);
    logger->log({"kept"}, Log::Level::info);
    logger->reset();
    logger->log({"between flows"}, Log::Level::info);

    EXPECT_EQ(recorder->messages(), QStringList{"kept"});
}

TEST_F(LoggerTest, LosesNothingWhileProcessorsAreAddedFromAnotherThread)
{
    constexpr int count = 200;
    for (int index = 0; index < count; ++index) {
        // Logging from the global queue overlaps with the main thread changing the list of
        // processors. The first recorder must still get each of the 200 messages exactly once;
        // what the added recorders receive is not checked.
        DispatchQueue::global().async([&] { logger->log({"m"}, Log::Level::info); });
        logger->addAdditionalProcessors({std::make_shared<test::LogRecorder>()}, Log::Env::production);
    }
    time.advance(Seconds(0));

    EXPECT_EQ(recorder->messages().size(), count);
}

TEST_F(LoggerTest, DecoratorStampsItsSystemAndRunsItemsTogether)
{
    // The decorator joins items without spaces, unlike the plain logger, and its own system
    // replaces the caller's "x" while other metadata is kept.
    LoggerSystemDecorator(logger, "kit")
        .log({"a", 1, "b"}, Log::Level::info, "tag", LogMetadata{{"system", "x"}, {"k", 1}});

    const LogEntry entry = recorder->entries().at(0);
    EXPECT_EQ(entry.message, "a1b");
    EXPECT_EQ(entry.metadata, (LogMetadata{{"system", "kit"}, {"k", 1}}));
}

TEST_F(LoggerTest, LogsAnErrorUnderItsOwnDomainAndCode)
{
    // The user info has a "code" of its own to show that the error's real code, -7, wins over an
    // entry with the same key.
    logger->logError(Error(ErrorInfo{.domain = "X", .code = -7, .userInfo = {{"code", "other"}, {"k", 1}}}));

    const LogEntry entry = recorder->entries().at(0);
    EXPECT_EQ(entry.message, "received error X -7");
    EXPECT_EQ(entry.level, Log::Level::error);
    EXPECT_EQ(entry.metadata, (LogMetadata{{"domain", "X"}, {"code", -7}, {"k", 1}}));
}

TEST(LogPipelineTest, FiltersByLevelAndTags)
{
    // Builds a new pipeline and recorder per call, so results do not mix. The pipeline hands its
    // finished processor to feed, which pushes four entries through it.
    const auto passed = [](const std::optional<QStringList>& tags) {
        const auto output = std::make_shared<test::LogRecorder>();
        const auto feed = [](const std::shared_ptr<ILogEntryProcessor>& processor) {
            processor->process({.message = "debug", .level = Log::Level::debug, .tag = "a"});
            processor->process({.message = "info", .level = Log::Level::info, .tag = "a"});
            processor->process({.message = "fatal", .level = Log::Level::fatal, .tag = "b"});
            processor->process({.message = "off", .level = Log::Level::off});
        };
        LogPipeline(feed, std::make_shared<LogEntryProcessorFactory>())
            .level(Log::Level::info)
            .tags(tags)
            .outputs({{output}})
            .build();
        return output->messages();
    };

    // Without a tag filter only the level counts, and "debug" falls below info. With the tag "a",
    // "fatal" drops out for its tag "b" and "off" for having none. An empty list differs from no
    // list: it lets nothing through.
    EXPECT_EQ(passed(std::nullopt), QStringList({"info", "fatal", "off"}));
    EXPECT_EQ(passed(QStringList{"a"}), QStringList{"info"});
    EXPECT_EQ(passed(QStringList()), QStringList());
}

} // namespace

} // namespace parvelo::reliability
