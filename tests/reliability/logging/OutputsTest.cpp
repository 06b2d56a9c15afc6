/*
 * Checks how log entries become text and where they go: through the formatter alone, to standard
 * output, to a file, and through a logger that samples. The outputs share one formatter with
 * default options, which gives just the level's symbol and the message. File writes run on queues,
 * so those tests wait until the queues are idle before looking at the result. The sampling test
 * moves a manual clock instead of waiting.
 */
#include "kits/reliability/logging/outputs/AdaptiveLogger.h"
#include "kits/reliability/logging/outputs/ConsoleOutput.h"
#include "kits/reliability/logging/outputs/DefaultLogEntryFormatter.h"
#include "kits/reliability/logging/outputs/FileOutput.h"
#include "platform/store/Files.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordedLogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace parvelo::reliability {

namespace {

using namespace std::chrono_literals;

const auto plainFormatter = std::make_shared<DefaultLogEntryFormatter>(FormatOptions());

TEST(FormatterTest, WritesThePartsThatAreAskedForAndPresent)
{
    using enum FormatOption;
    const DefaultLogEntryFormatter full(thread | location | date | tag | metadata, "mm:ss");
    const LogEntry entry{"m", Log::Level::error,  LogMetadata{{"a", "x"}, {"b", 2}}, "t", 61, "file", 7,
                         "f", Log::Thread{"Main"}};

    // Timestamp 61 is one minute and one second, hence 01:01. The second entry has a function but
    // no line, thread or tag, so those parts vanish; its level has no symbol, yet the space after
    // the symbol stays.
    EXPECT_EQ(full.format(entry), "❌ 01:01 [Main] [f:7]: #t m\n\ta = x\n\tb = 2");
    EXPECT_EQ(full.format({.message = "m", .level = Log::Level::off, .function = "f"}), " 00:00 m");
    EXPECT_EQ(plainFormatter->format(entry), "❌ m");
}

TEST(ConsoleOutputTest, PrintsALine)
{
    testing::internal::CaptureStdout();
    ConsoleOutput(plainFormatter).write({.message = "m", .level = Log::Level::error});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "❌ m\n");
}

TEST(FileOutputTest, AppendsInOrderAndRecreatesADeletedFile)
{
    const QTemporaryDir folder;
    FileOutput output(folder.path(), "log.txt", plainFormatter);
    output.write({.message = "deleted"});
    // The write is queued, so without this wait there might be no file to remove yet.
    ASSERT_TRUE(waitUntilQueuesIdle());
    ASSERT_TRUE(QFile::remove(folder.filePath("log.txt")));

    output.write({.message = "один", .level = Log::Level::off});
    output.write({.message = "два", .level = Log::Level::off});
    ASSERT_TRUE(waitUntilQueuesIdle());

    EXPECT_EQ(store::readFile(folder.filePath("log.txt"), 1 << 20), QByteArray(" один\n два\n"));
}

TEST(FileOutputTest, InAMissingFolderEveryEntryIsReportedAndLost)
{
    const QTemporaryDir folder;
    const QString missing = folder.filePath("missing");
    FileOutput output(missing, "log.txt", plainFormatter);

    testing::internal::CaptureStdout();
    output.write({.message = "one"});
    output.write({.message = "two"});
    ASSERT_TRUE(waitUntilQueuesIdle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());

    // The path is printed once per lost entry, so two writes give two reports rather than one for
    // the whole output.
    EXPECT_EQ(printed.count(missing), 2) << printed.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(AdaptiveLoggerTest, SamplesAfterTheFreeEntriesAndStartsEachWindowAnew)
{
    test::ManualTime time;
    const auto recorder = std::make_shared<test::LogRecorder>();
    // In a window of 5 s the first 3 entries pass and then one in 2: "4" passes, "5" is dropped,
    // "6" passes.
    const auto logger = std::make_shared<AdaptiveLogger>(recorder, AdaptiveLogger::Sampling{5s, 3, 2});
    for (const char* message : {"1", "2", "3", "4", "5", "6"}) {
        logger->write({.message = message});
    }
    time.advance(0s);
    time.advance(4s);
    EXPECT_EQ(recorder->messages(), QStringList());
    time.advance(1s);
    QStringList sampled = recorder->messages();
    // Entries need not be released in the order of writing, as the last check of this test shows.
    sampled.sort();
    EXPECT_EQ(sampled, QStringList({"1", "2", "3", "4", "6"}));

    for (const double timestamp : {1, 2, 3}) {
        logger->write({.message = "same", .timestamp = timestamp});
    }
    time.advance(0s);
    time.advance(5s);
    // Three entries fit the free 3 of a new window. Had the count gone on from 6, the 7th and 9th
    // would be dropped and one would arrive.
    EXPECT_EQ(recorder->messages().count("same"), 3);
    EXPECT_EQ(recorder->entries().back().timestamp, 1);
}

} // namespace

} // namespace parvelo::reliability
