/*
 * Checks what the log and event stores keep, drop and report, using real SQLite files in a
 * temporary folder. Tests common to both log stores are typed and run once for the strict
 * LogsStorageV2 and once for the more lenient LogsStorage. Some tests open a second connection to
 * the same file, to damage records, hold a lock or read rows directly. Failures are observed
 * through the recorded log messages, since the stores report them there instead of returning them.
 */
#include "kits/reliability/analytics/storage/EventsStorage.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "kits/reliability/logging/pipeline/LogEntryProcessor.h"
#include "kits/reliability/logging/storage/LogsStorage.h"
#include "kits/reliability/logging/storage/LogsStorageV2.h"
#include "kits/reliability/logging/upload/UploadQueue.h"
#include "platform/store/Files.h"
#include "tests/reliability/logging/UploadFixtures.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/RecordedLogs.h"

#include <QFile>

#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace parvelo::reliability {

namespace {

// Before `main`, so that every thread of the program has given the power up.
[[gnu::constructor]] void obeyFilePermissionsFromTheStart()
{
    test::obeyFilePermissions();
}

class StorageTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so queued work does not outlast the folder and the
    // recorder it may still use.
    ~StorageTest() override { waitUntilQueuesIdle(); }

    // A second connection to the file the stores use. value() throws if the file can't be opened.
    std::unique_ptr<store::Database> openFile() const
    {
        return store::Database::open(folder.filePath("Vesk.sqlite")).value();
    }

    // Must stay ahead of the description, whose initializer asks it for the path.
    QTemporaryDir folder;
    StoreDescription description{.fileName = "Vesk", .directory = folder.path()};
    test::RecordedLogs logs;
};

template <class Storage>
class AnyLogsStorageTest : public StorageTest {
};

using LogsStorages = testing::Types<LogsStorageV2, LogsStorage>;
TYPED_TEST_SUITE(AnyLogsStorageTest, LogsStorages);

TYPED_TEST(AnyLogsStorageTest, ReadsBackWhatAnEarlierInstanceStored)
{
    const LogMetadata metadata{{"n", 1}, {"b", true}, {"list", QVariantList{"x"}}};
    const LogEntry full{"it's'); --", Log::Level::warning, metadata, "tag", 1.5, "file", 0, "f", Log::Thread{""}};
    const LogEntry bare{.message = "", .level = Log::Level::off, .timestamp = 2};
    // Every statement makes a store of its own, so what is read back has to come from the file.
    // The quote in the message would break a statement put together from text.
    TypeParam(this->description).log(full);
    TypeParam(this->description).log(bare);

    const auto stored = TypeParam(this->description).getLogs(0);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].log, full);
    EXPECT_EQ(stored[1].log, bare);
}

TYPED_TEST(AnyLogsStorageTest, OrdersAndTrimsByTimeAndNeverReusesAnId)
{
    TypeParam storage(this->description);
    for (const int time : {10, 40, 30, 20}) {
        storage.log({.message = QString::number(time), .timestamp = static_cast<double>(time)});
    }
    // The two oldest come first, by timestamp and not by order of writing.
    EXPECT_EQ(storedMessages(storage, 2), QStringList({"10", "20"}));
    // Keeps the ids of the first four entries for use after those entries are gone.
    const auto stale = storage.getLogs(0);

    storage.removeOldEntries(3);
    EXPECT_EQ(storedMessages(storage), QStringList({"20", "30", "40"}));
    storage.remove(storage.getLogs(3));
    storage.log({.message = "new"});
    // If ids started over in the emptied table, as SQLite's plain row ids do, "new" would have an
    // id from the stale list and be deleted here.
    storage.remove(stale);
    EXPECT_EQ(storedMessages(storage), QStringList{"new"});
}

/// Stores what the logger is given, on the queue of the upload output, as that output does.
template <class Storage>
std::size_t reportsOfALostEntry(const StoreDescription& description, const test::RecordedLogs& logs)
{
    struct StoringOutput final : ILogOutput {
        std::shared_ptr<ILogsStorage> storage;

        void write(const LogEntry& entry) override
        {
            // The task holds the store itself, so it does not depend on the output being alive
            // when it runs.
            uploadQueue().async([target = storage, entry] { target->log(entry); });
        }
    };
    const auto output = std::make_shared<StoringOutput>();
    output->storage = std::make_shared<Storage>(description);
    // Opens the store before counting begins, so complaints about opening it are not counted
    // below.
    EXPECT_TRUE(output->storage->getLogs(0).empty());
    BrenmarLogger::shared()->addProcessors({std::make_shared<LogEntryProcessor>(LogOutputs{output}, LogEntryFilters())},
                                           Log::Env::production);
    // From here on the count should grow by two: the entry and one report that it could not be
    // stored. That report passes through the same logger and so reaches the same failing store; if
    // its failure were reported too, the queue would never come to rest.
    const auto before = logs.messages().size();

    BrenmarLogger::shared()->log({"lost"}, Log::Level::info);

    // The report is made on the upload queue, so the count is final once the queues are idle.
    EXPECT_TRUE(waitUntilQueuesIdle());
    BrenmarLogger::shared()->reset();
    return logs.messages().size() - before;
}

TYPED_TEST(AnyLogsStorageTest, ACorruptFileDoesNotSpinTheQueue)
{
    // A file full of one letter lacks the SQLite header, so it opens as a file but not as a
    // database.
    ASSERT_TRUE(store::writeFileAtomically(this->folder.filePath("Vesk.sqlite"), QByteArray(4096, 'x')));

    EXPECT_EQ(reportsOfALostEntry<TypeParam>(this->description, this->logs), 2) << "the entry and one report";
}

TYPED_TEST(AnyLogsStorageTest, AStoreThatRefusesEveryWriteDoesNotSpinTheQueue)
{
    // The table has to exist before the file turns read-only, so that it is the insert that fails
    // and not the setup.
    ASSERT_TRUE(TypeParam(this->description).getLogs(0).empty()) << "the table exists";
    // This holds even when the tests are started as root, because the function at the top gave up
    // the power to ignore permissions.
    ASSERT_TRUE(QFile::setPermissions(this->folder.filePath("Vesk.sqlite"), QFile::ReadOwner));

    EXPECT_EQ(reportsOfALostEntry<TypeParam>(this->description, this->logs), 2) << "the entry and one report";
}

TEST_F(StorageTest, AMissingFolderIsReportedOnceAndRefusesEveryOperation)
{
    description.directory = folder.filePath("missing");
    LogsStorageV2 storage(description);
    storage.log({.message = "lost"});
    storage.removeOldEntries(0);

    // The unusable store is reported once; after that, log() and removeOldEntries() each add one
    // error with a code of their own.
    EXPECT_EQ(logs.messages(),
              QStringList({"received error CoreDataStorageError 0", "received error LogsStorageV2Error 0",
                           "received error LogsStorageV2Error 2"}));
    EXPECT_EQ(logs.entries().at(0).metadata->value("fileName"), "Vesk");
}

TEST_F(StorageTest, WithoutAPlaceForApplicationDataTheStoreIsOnlyBroken)
{
    constexpr char dataHome[] = "XDG_DATA_HOME";
    // The old value is read while the guard is being built, so the guard has to come before the
    // variable is changed.
    const auto restore = qScopeGuard([&, previous = qgetenv(dataHome)] { qputenv(dataHome, previous); });
    // /dev/null is not a folder, so nothing can be created below it, whatever the user's rights.
    qputenv(dataHome, "/dev/null/data");

    LogsStorageV2 storage({.fileName = "Vesk"});

    EXPECT_TRUE(storage.getLogs(0).empty());
    EXPECT_EQ(logs.messages(),
              QStringList({"received error CoreDataStorageError 0", "received error LogsStorageV2Error 1"}));
}

TEST_F(StorageTest, ALockedFileDoesNotHoldUpConstruction)
{
    const auto other = openFile();
    // The lock is released by this same thread after the constructor returns. A constructor that
    // waited for the file would hold up the very COMMIT it waits for.
    ASSERT_TRUE(other->execute("BEGIN EXCLUSIVE"));
    LogsStorageV2 storage(description);
    ASSERT_TRUE(other->execute("COMMIT"));

    fill(storage, 1);
    EXPECT_EQ(storedMessages(storage), QStringList{"e1"});
}

TEST_F(StorageTest, KeepsAnErrorInMetadataAsItsDescription)
{
    LogsStorageV2 storage(description);
    storage.log({.message = "m", .metadata = LogMetadata{{"cause", errorValue(Error("D", 7))}}});

    // Metadata is stored as JSON, which has no form for an error, so its text takes its place.
    EXPECT_TRUE(storage.getLogs(0).at(0).log.metadata->value("cause").toString().startsWith("Error Domain=D Code=7"));
}

TEST_F(StorageTest, DamagedRecordsCostAtMostThemselves)
{
    LogsStorageV2 strict(description);
    fill(strict, 3);
    const auto file = openFile();
    // Both stores drop a record without a message.
    ASSERT_TRUE(file->execute("UPDATE LogMO SET message = NULL WHERE id = 1"));
    // Metadata that does not parse costs the strict store the whole record, while the lenient one
    // still returns e2.
    ASSERT_TRUE(file->execute("UPDATE LogMO SET metadata = ? WHERE id = 2", {QByteArray("{")}));
    // These values can be read but make no sense: an array as metadata, an unknown level, a
    // negative line. The record survives in both stores; the strict one gives it level info and
    // neither metadata nor line.
    ASSERT_TRUE(file->execute("UPDATE LogMO SET metadata = ?, level = 9, line = -5 WHERE id = 3", {QByteArray("[]")}));

    const auto stored = strict.getLogs(0);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].log, (LogEntry{.message = "e3", .level = Log::Level::info, .timestamp = 3}));
    LogsStorage lenient(description);
    EXPECT_EQ(storedMessages(lenient), QStringList({"e2", "e3"}));
}

TEST_F(StorageTest, NotesEachTrimAndRemovalAndKeepsNothingOfAFailedInsert)
{
    LogsStorageV2 storage(description);
    fill(storage, 5);
    // Five entries are below the limit, so nothing is removed and no line is logged. An empty
    // remove(), by contrast, is logged with 0 items.
    storage.removeOldEntries(200);
    storage.removeOldEntries(2);
    storage.remove({});
    storage.remove(storage.getLogs(1));

    CoreDataStorage<LogMO> records(description, "Vesk");
    const auto inserted = records.insert([](LogMO& record) -> Result<void> {
        // The record is changed before the callback fails, so the check that just e5 is stored
        // shows that the change was undone.
        record.message = "half done";
        return std::unexpected(Error("D", 7));
    });

    EXPECT_EQ(storedMessages(storage), QStringList{"e5"});
    ASSERT_FALSE(inserted);
    // The callback's own error is not returned directly but sits inside the storage error as its
    // underlying one.
    EXPECT_EQ(inserted.error(), Error("CoreDataStorageError", 3));
    EXPECT_EQ(inserted.error().underlying(), Error("D", 7));
    EXPECT_EQ(logs.messages(), QStringList({"core data storage for Vesk is ready", "removed 3 old logs from cache",
                                            "removed 0 items from cache", "removed 1 items from cache",
                                            "core data storage for Vesk is ready"}));
}

TEST_F(StorageTest, TheLenientStoreNamesItselfInTheLinesOfWhatItRemoved)
{
    LogsStorage storage(description);
    fill(storage, 5);
    // Exactly at the limit nothing is removed or logged; the next call removes 5 - 3 = 2.
    storage.removeOldEntries(5);
    storage.removeOldEntries(3);
    storage.remove(storage.getLogs(0));
    storage.remove({});

    EXPECT_EQ(logs.messages(),
              QStringList({"[Vesk storage] removed 2 old logs from cache", "[Vesk storage] removed 3 logs from cache",
                           "[Vesk storage] removed 0 logs from cache"}));
    EXPECT_EQ(logs.entries().at(0).level, Log::Level::debug);
    EXPECT_EQ(logs.entries().at(0).function, "debugLog(_:)");
}

TEST_F(StorageTest, FetchesByPredicateInEitherOrder)
{
    LogsStorageV2 writer(description);
    fill(writer, 2);
    writer.log({.message = "tagged", .tag = "t", .timestamp = 3});

    // An empty value matches entries without a tag. Sorted with the newest first, "tagged" would
    // win at timestamp 3 if the predicate let it through, and e1 would win in the other order.
    const auto untagged = CoreDataStorage<LogMO>(description, "Vesk")
                              .fetch({Predicate{"tag", {}}, 1, SortDescriptor{"timestamp", false}});
    EXPECT_EQ(untagged.value().at(0).entity.message, "e2");
}

TEST_F(StorageTest, StoresAnEventUnlessItsParametersAreABareValue)
{
    EventsStorage storage(description, BrenmarLogger::shared());
    storage.log(
        {.name = "good", .parameters = Json::Object{{"a", 1}}, .eventParameters = {.clientEventTimestamp = 1500}});
    // A bare number is neither an object nor a list, so this event is refused with an error and
    // the table holds just the first row.
    storage.log({.name = "bad", .parameters = 5});

    const std::vector<store::SqlRow> expected{{QString("good"), QByteArray(R"({"a":1})"), qint64(1500)}};
    EXPECT_EQ(openFile()->query("SELECT name, parameters, timestamp FROM EventMO").value(), expected);
    EXPECT_TRUE(logs.messages().contains("received error EventsStorageError 0"));
}

} // namespace

} // namespace parvelo::reliability
