#include "platform/store/Database.h"

#include "platform/store/Files.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace parvelo::store {
namespace {

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { EXPECT_TRUE(database->execute("CREATE TABLE items (value UNIQUE)")); }

    Result<void> insert(const SqlValue& value) { return database->execute("INSERT INTO items VALUES (?)", {value}); }
    std::vector<SqlRow> rows() { return database->query("SELECT value FROM items ORDER BY rowid").value(); }

    QTemporaryDir folder;
    QString path = folder.filePath("items.sqlite");
    std::unique_ptr<Database> database = Database::open(path).value();
};

TEST_F(DatabaseTest, BoundValuesComeBackUnchangedAfterReopening)
{
    const std::vector<SqlRow> stored{
        {std::monostate()},
        {qint64{9007199254740993}},
        {0.1},
        {QString("Ёж'); DROP TABLE items; --")},
        {QString::fromLatin1("a\0b", 3)},
        {QString()},
        {QByteArray("\0\xff", 2)},
        {QByteArray()},
    };
    for (const SqlRow& row : stored)
        ASSERT_TRUE(insert(row.front()));

    database = nullptr;
    database = Database::open(path).value();

    EXPECT_EQ(rows(), stored);
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothingAndTheNextOneCommits)
{
    EXPECT_FALSE(database->transaction([&] {
        EXPECT_TRUE(insert(qint64{1}));
        return insert(qint64{1});
    }));
    EXPECT_TRUE(database->transaction([&] { return insert(qint64{2}); }));

    EXPECT_EQ(Database::open(path).value()->query("SELECT value FROM items").value(), std::vector<SqlRow>{{qint64{2}}});
}

TEST_F(DatabaseTest, RefusesWrongStatementsAndFiles)
{
    for (const char* sql : {"", "nonsense", "INSERT INTO items VALUES (?)", "INSERT INTO items VALUES (1); SELECT 1"})
        EXPECT_FALSE(database->execute(sql)) << sql;
    EXPECT_TRUE(rows().empty());

    ASSERT_TRUE(writeFileAtomically(folder.filePath("junk"), QByteArray(4096, 'x')));
    EXPECT_FALSE(Database::open(folder.filePath("junk")));
    EXPECT_FALSE(Database::open(folder.filePath("missing/items.sqlite")));
}

// SQLite would wait on a pipe in the place of a file, or of its log, for as long as the pipe stays open.
TEST_F(DatabaseTest, RefusesAPipeInThePlaceOfTheFileOrOfItsLog)
{
    const QString pipe = folder.filePath("pipe.sqlite");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const auto& opened : {Database::open(pipe), Database::openToRead(pipe)}) {
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().localizedDescription(), "pipe.sqlite is not a regular file");
    }

    database.reset();
    ASSERT_TRUE(QFile::remove(path + "-wal") || !QFile::exists(path + "-wal"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path + "-wal").constData(), 0600), 0);
    const auto opened = Database::open(path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().localizedDescription(), "items.sqlite-wal is not a regular file");
}

// Another connection has renamed the file aside and put a new one in its place: a write in place through the old
// connection takes nothing. Its close leaves the new file's log, which SQLite would delete by its name as the old
// file's last connection closes, were the old file not found moved.
TEST_F(DatabaseTest, AFileReplacedUnderItsConnectionTakesNoWriteInPlaceAndKeepsTheNewFilesLog)
{
    ASSERT_TRUE(database->transactionInPlace([&] { return insert(1); }));
    for (const QString suffix : {"", "-wal", "-shm"})
        ASSERT_TRUE(QFile::rename(path + suffix, path + ".aside" + suffix) || suffix == "-wal");
    const auto fresh = Database::open(path).value();
    ASSERT_TRUE(fresh->execute("CREATE TABLE items (value UNIQUE)"));
    ASSERT_TRUE(QFile::exists(path + "-wal"));

    bool isRun = false;
    const auto written = database->transactionInPlace([&] {
        isRun = true;
        return insert(2);
    });
    ASSERT_FALSE(written);
    EXPECT_TRUE(Database::isReplacedFile(written.error())) << written.error().localizedDescription().toStdString();
    EXPECT_FALSE(isRun);
    database.reset();
    EXPECT_TRUE(QFile::exists(path + "-wal")) << "The old file's connection deleted the new file's log by its name";
    EXPECT_EQ(Database::open(path + ".aside").value()->query("SELECT value FROM items").value(),
              std::vector<SqlRow>{{qint64(1)}});
}

/// The values of the items that the file holds without its log, read from a copy of the file alone.
Result<std::vector<SqlRow>> valuesInTheFileAlone(const QString& path)
{
    const QString copy = path + ".alone";
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return std::unexpected(Error("FileError", 0, "the file could not be copied"));
    const auto alone = Database::open(copy);
    if (!alone)
        return std::unexpected(alone.error());
    return (*alone)->query("SELECT value FROM items ORDER BY rowid");
}

// Under the file's write lock, every commit of its log is copied into the file, which holds them without its log then;
// a reader of an earlier state, which needs the log as it was, holds the later commits back until the bound passes.
TEST_F(DatabaseTest, TakesItsLogIntoTheFileUnlessAReaderOfAnEarlierStateNeedsIt)
{
    // Keeps the log from being taken in as the fixture's connection closes, were it the last.
    const auto reader = Database::open(path).value();
    ASSERT_TRUE(insert(1));
    ASSERT_TRUE(insert(2));
    std::optional<Result<void>> whileRead;
    ASSERT_TRUE(reader->forEachRow("SELECT value FROM items", {}, [&](const SqlRow&) {
        if (!whileRead) {
            EXPECT_TRUE(insert(3));
            whileRead =
                database->transactionInPlace([&] { return database->takeLogIn(std::chrono::milliseconds(50)); });
        }
    }));
    ASSERT_TRUE(whileRead && !*whileRead);
    EXPECT_TRUE(Database::isBusy(whileRead->error())) << whileRead->error().localizedDescription().toStdString();
    const std::vector<SqlRow> all{{qint64(1)}, {qint64(2)}, {qint64(3)}};
    const auto before = valuesInTheFileAlone(path);
    ASSERT_FALSE(before && *before == all);

    ASSERT_TRUE(database->transactionInPlace([&] { return database->takeLogIn(std::chrono::seconds(5)); }));
    const auto after = valuesInTheFileAlone(path);
    ASSERT_TRUE(after) << after.error().localizedDescription().toStdString();
    EXPECT_EQ(*after, all);
}

// The file's log and index have been moved aside, and a later connection has made its own at the path: the first one
// writes nothing in place, since its commits would land in a log that no opening reads, and its close, as the file's
// last connection, keeps the later log, which SQLite would otherwise delete by its name.
TEST_F(DatabaseTest, AConnectionWhoseLogOrIndexHasMovedTakesNoWriteInPlaceAndKeepsTheLogNowAtThePath)
{
    ASSERT_TRUE(insert(1));
    for (const QString suffix : {"-wal", "-shm"}) {
        ASSERT_TRUE(QFile::rename(path + suffix, path + ".aside" + suffix));
        const auto written = database->transactionInPlace([&] { return insert(2); });
        ASSERT_FALSE(written) << suffix.toStdString();
        EXPECT_TRUE(Database::isReplacedFile(written.error())) << written.error().localizedDescription().toStdString();
        ASSERT_TRUE(QFile::rename(path + ".aside" + suffix, path + suffix));
        ASSERT_TRUE(database->transactionInPlace([] { return Result<void>(); })) << suffix.toStdString();
    }

    ASSERT_TRUE(database->transactionInPlace([&] { return database->takeLogIn(std::chrono::seconds(5)); }));
    for (const QString suffix : {"-shm", "-wal"})
        ASSERT_TRUE(QFile::rename(path + suffix, path + ".aside" + suffix));
    ASSERT_TRUE(Database::open(path).value()->execute("INSERT INTO items VALUES (2)"));
    ASSERT_TRUE(QFile::exists(path + "-wal"));
    EXPECT_FALSE(database->transactionInPlace([&] { return insert(3); }));
    database.reset();
    const auto values = Database::open(path).value()->query("SELECT value FROM items ORDER BY rowid");
    ASSERT_TRUE(values) << values.error().localizedDescription().toStdString();
    EXPECT_EQ(*values, (std::vector<SqlRow>{{qint64(1)}, {qint64(2)}}));
}

} // namespace
} // namespace parvelo::store
