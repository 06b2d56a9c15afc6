/*
 * Puts PaymentRecords to work on a real SQLite file in a temporary folder and checks what a
 * payment meets when that file is closed to writing, of another version, not a record file,
 * deleted or locked. The usual path is open, claim an order, then noteOpened on the claim; a
 * second PaymentRecords on the same path then reads the result. store::Database plays the other
 * party that plants old tables, sets the version or holds the write lock. A claim holds its order
 * while it lives, so scopes and resets matter.
 */
#include "ParveloSDK/Storage/Records/PaymentRecords.h"
#include "platform/store/Database.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/FilePermissions.h"
#include "tests/storage/records/SyncWatch.h"
#include "tests/support/ManualTime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

// Before `main`, so that every thread of the program has given the power up.
[[gnu::constructor]] void obeyFilePermissionsFromTheStart()
{
    obeyFilePermissions();
}

const QString orderKey = "partner\n1042";
const QDateTime deadline = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

// Leaves paymentId and payingDeadline unset, the state before anything is opened, so a test that
// expects an opened payment fills them in itself.
PaymentRecord sampleRecord(const QString& key = orderKey)
{
    return {
        .orderKey = key,
        .customer = "owner",
        .appId = "order-1",
        .terminalKey = "terminal",
        .publicKey = "key",
        .kind = PaymentKind::savedCard,
    };
}

/// An older release's file: the first's table had no paying deadline and the file no version, the second's kept the
/// deadline by the wall clock; both kept the payment's kind as its place among the payment sources (1, a saved card).
void writeOlderFile(const QString& path, int version, const std::optional<QString>& paymentId)
{
    const auto database = store::Database::open(path).value();
    // Version 0 ends the table at sourceKind; for version 1 the placeholder adds the
    // payingDeadline column. A failed assertion here leaves just this function, and the calling
    // test goes on.
    ASSERT_TRUE(database->execute(QString("CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, "
                                          "appId TEXT NOT NULL, paymentId TEXT, terminalKey TEXT NOT NULL, publicKey "
                                          "TEXT NOT NULL, sourceKind INTEGER NOT NULL%1)")
                                      .arg(version == 0 ? "" : ", payingDeadline INTEGER")));
    const store::SqlValue id = paymentId ? store::SqlValue(*paymentId) : store::SqlValue();
    // payingDeadline is left out, so a version 1 row has NULL there and must read back without a
    // deadline, just as a version 0 row does.
    ASSERT_TRUE(database->execute(
        "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, sourceKind) VALUES (?, ?, "
        "?, ?, ?, ?, ?)",
        {orderKey, QByteArray("owner"), QString("order-1"), id, QString("terminal"), QString("key"), qint64(1)}));
    ASSERT_TRUE(database->execute(QString("PRAGMA user_version = %1").arg(version)));
}

class PaymentRecordsFileTest : public testing::Test {
protected:
    // Runs before the members go: QTemporaryDir can delete the files only from a folder that its
    // owner may write and enter.
    void TearDown() override
    {
        QFile(folder.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The pattern takes any ending, that of a side file such as -wal included, so a test that
    // counts moved databases has to filter the list further.
    [[nodiscard]] QStringList asideFiles() const
    {
        return QDir(folder.path()).entryList({"records.sqlite.unreadable-*"}, QDir::Files);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
};

TEST_F(PaymentRecordsFileTest, AFileThatCannotBeWrittenStartsNoPaymentAndSaysWhichFileAndWhy)
{
    const struct {
        std::string name;
        std::function<void(const QString& path, const QString& folder)> spoil;
        QString cause;
    } faults[] = {
        {"read-only file", [](const QString& file, const QString&) { QFile::setPermissions(file, QFile::ReadOwner); },
         "readonly database"},
        {"read-only folder",
         [](const QString&, const QString& at) { QFile::setPermissions(at, QFile::ReadOwner | QFile::ExeOwner); },
         "readonly database"},
        {"missing folder",
         [](const QString& file, const QString&) { QDir(QFileInfo(file).path()).removeRecursively(); },
         "unable to open database file"},
        {"later version",
         [](const QString& file, const QString&) {
             // The 7 must stay above PaymentRecords::formatVersion, or this row no longer makes a
             // later file.
             ASSERT_TRUE(store::Database::open(file).value()->execute("PRAGMA user_version = 7"));
         },
         "format version 7"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        const QTemporaryDir scratch;
        const QString at = scratch.filePath("records");
        ASSERT_TRUE(QDir().mkdir(at));
        const QString file = QDir(at).filePath("records.sqlite");
        {
            const auto made = PaymentRecords::open(file);
        }
        fault.spoil(file, at);

        // open is expected to return an object even for a spoiled file; the refusal comes from
        // claim.
        const auto claim = PaymentRecords::open(file)->claim(sampleRecord());
        // Comes before the assertions: a failed one returns from the test, and scratch could not
        // empty a folder that is still closed. Where the folder is gone, the call fails without
        // effect.
        QFile::setPermissions(at, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_FALSE(claim);
        EXPECT_TRUE(claim.error().localizedDescription().startsWith(file + ": "))
            << claim.error().localizedDescription().toStdString();
        EXPECT_TRUE(claim.error().localizedDescription().contains(fault.cause))
            << claim.error().localizedDescription().toStdString();
    }
}

TEST_F(PaymentRecordsFileTest, AFileOfALaterVersionIsReadButNotWritten)
{
    {
        const auto records = PaymentRecords::open(path);
        ASSERT_TRUE(records->claim(sampleRecord()).value()->noteOpened("700001", deadline));
    }
    ASSERT_TRUE(store::Database::open(path).value()->execute(
        QString("PRAGMA user_version = %1").arg(PaymentRecords::formatVersion + 1)));

    const auto records = PaymentRecords::open(path);
    ASSERT_TRUE(records->find(orderKey).value());
    EXPECT_EQ(records->find(orderKey).value()->paymentId, "700001");
    // A record in a file of a later version can still be taken over, but settling it must leave
    // the row where it is, as the find after it shows.
    const auto taken = records->takeOver(orderKey).value();
    ASSERT_TRUE(taken.claim);
    taken.claim->settle();
    EXPECT_TRUE(records->find(orderKey).value()) << "The later release's file was written";
    const auto refused = records->claim(sampleRecord("partner\n7"));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().reason().value_or("").startsWith(path + ": "))
        << "The console shows the reason: " << refused.error().reason().value_or("").toStdString();
    EXPECT_TRUE(refused.error().reason().value_or("").contains(
        QString("format version %1").arg(PaymentRecords::formatVersion + 1)));
}

TEST_F(PaymentRecordsFileTest, AFileOfAnOlderReleaseIsReadAndBroughtUp)
{
    for (const int version : {0, 1}) {
        for (const std::optional<QString>& paymentId : {std::optional<QString>("700001"), std::optional<QString>()}) {
            SCOPED_TRACE(version);
            // SQLite keeps recent writes in the -wal file and an index to them in -shm. Left
            // beside a new database, they would belong to the file of the pass before.
            for (const QString suffix : {"", "-wal", "-shm"})
                QFile::remove(path + suffix);
            writeOlderFile(path, version, paymentId);

            const auto records = PaymentRecords::open(path);
            auto expected = sampleRecord();
            expected.paymentId = paymentId;
            EXPECT_EQ(records->find(orderKey).value(), expected);

            // A new order has to fit into the old file: version 0 had no column for the deadline
            // that is read back below.
            const auto claim = records->claim(sampleRecord("partner\n7"));
            ASSERT_TRUE(claim && *claim);
            EXPECT_TRUE((*claim)->noteOpened("700002", deadline));
            EXPECT_EQ(PaymentRecords::open(path)->find("partner\n7").value()->payingDeadline->wallTime, deadline);
            const auto database = store::Database::open(path).value();
            EXPECT_EQ(database->query("PRAGMA user_version").value(),
                      std::vector<store::SqlRow>{{qint64{PaymentRecords::formatVersion}}});
            // The old row is converted too: its sourceKind 1 now stands as the text savedCard in
            // paymentKind.
            EXPECT_EQ(database->query("SELECT paymentKind FROM payments WHERE orderKey = ?", {orderKey}).value(),
                      std::vector<store::SqlRow>{{QString("savedCard")}});
        }
    }
}

TEST_F(PaymentRecordsFileTest, AFileThatHoldsNoRecordsIsMovedAsideWithAWarning)
{
    const struct {
        std::string name;
        std::function<void()> write;
    } files[] = {
        {"garbage",
         [this] {
             QFile file(path);
             ASSERT_TRUE(file.open(QFile::WriteOnly));
             file.write(QByteArray(8192, '\xA5'));
         }},
        {"another database",
         [this] { ASSERT_TRUE(store::Database::open(path).value()->execute("CREATE TABLE notes (text TEXT)")); }},
    };
    for (const auto& each : files) {
        SCOPED_TRACE(each.name);
        for (const QString& aside : asideFiles())
            QFile::remove(folder.filePath(aside));
        QFile::remove(path);
        each.write();
        QFile original(path);
        ASSERT_TRUE(original.open(QFile::ReadOnly));
        const QByteArray content = original.readAll();

        // Must live before open, or the warning would go past it.
        const ConsoleMessages console;
        const auto records = PaymentRecords::open(path);
        const auto claim = records->claim(sampleRecord());
        ASSERT_TRUE(claim && *claim);
        EXPECT_TRUE((*claim)->noteOpened("700001", deadline));

        // Keeps names that end in a digit and drops side files such as those ending in -wal or
        // -shm, so one moved database counts once.
        const QStringList aside = asideFiles().filter(QRegularExpression("\\d$"));
        ASSERT_EQ(aside.size(), 1);
        QFile kept(folder.filePath(aside[0]));
        ASSERT_TRUE(kept.open(QFile::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        ASSERT_EQ(console.lines().size(), 1);
        EXPECT_TRUE(console.lines()[0].contains(path) && console.lines()[0].contains(folder.filePath(aside[0])))
            << console.lines()[0].toStdString();
        EXPECT_EQ(PaymentRecords::open(path)->find(orderKey).value()->paymentId, "700001");
    }
}

// Each step is read as a later process would: opened, its paying request on its way, that request answered. Wall
// time is set as a user sets the date; only time that passes moves the deadline nearer.
TEST_F(PaymentRecordsFileTest, APayingRequestCountsAsUnderWayFromItsNoteUntilItsAnswerOrItsDeadline)
{
    ManualTime time;
    const auto records = PaymentRecords::open(path);
    const auto claim = records->claim(sampleRecord()).value();
    ASSERT_TRUE(claim);
    // Opens the file anew on each call, so what is checked comes from a fresh PaymentRecords and
    // not from the claim that wrote it. The two value() calls at the end unwrap the Result and
    // then the optional.
    const auto nextProcessRecord = [this] { return PaymentRecords::open(path)->find(orderKey).value().value(); };

    ASSERT_TRUE(claim->noteOpened("700001"));
    EXPECT_EQ(nextProcessRecord().payingDeadline, std::nullopt);
    EXPECT_FALSE(nextProcessRecord().isPayingRequestUnderWay(time.clock()));

    const QDateTime sent = time.now();
    ASSERT_TRUE(claim->noteOpened("700001", sent.addSecs(45)));
    ASSERT_TRUE(nextProcessRecord().payingDeadline);
    EXPECT_EQ(nextProcessRecord().payingDeadline->wallTime, sent.addSecs(45));
    // Sets the date an hour and a day ahead, then an hour back. By the date alone, the first jump
    // would put now 3555 seconds past the deadline, yet no time has passed and the request stays
    // under way.
    for (const int jump : {3600, 86400, -3600}) {
        time.clock().setNow(sent.addSecs(jump));
        EXPECT_TRUE(nextProcessRecord().isPayingRequestUnderWay(time.clock())) << jump;
    }
    // The date now reads an hour before sent, so by the date the deadline is far off. Exactly 45
    // seconds passed still count as under way; one millisecond more does not.
    time.advance(std::chrono::seconds(45));
    EXPECT_TRUE(nextProcessRecord().isPayingRequestUnderWay(time.clock()));
    time.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(nextProcessRecord().isPayingRequestUnderWay(time.clock())) << "Set back, the clock held the order";

    // This deadline is 45 seconds ahead, so it is the second note, which has none, that ends the
    // request.
    ASSERT_TRUE(claim->noteOpened("700001", time.now().addSecs(45)));
    ASSERT_TRUE(claim->noteOpened("700001"));
    EXPECT_EQ(nextProcessRecord().paymentId, "700001");
    EXPECT_FALSE(nextProcessRecord().isPayingRequestUnderWay(time.clock()));
}

// The request that the deadline tells of may pay: a power cut after it has gone must not take the note with it.
TEST_F(PaymentRecordsFileTest, APayingDeadlineIsOnTheDiskBeforeItsNoteReturns)
{
    const SyncWatch watch;
    const auto records = PaymentRecords::open(path);
    const auto claim = records->claim(sampleRecord()).value();
    ASSERT_TRUE(claim);
    ASSERT_TRUE(claim->noteOpened("700001"));
    // Writes still waiting here show that the watch sees them, which gives the empty map below its
    // meaning.
    EXPECT_NE(watch.unsyncedWrites(), (std::map<std::string, int>{})) << "Nothing that pays has gone yet";

    ASSERT_TRUE(claim->noteOpened("700001", QDateTime::currentDateTimeUtc().addSecs(45)));
    EXPECT_EQ(watch.unsyncedWrites(), (std::map<std::string, int>{}));
}

TEST_F(PaymentRecordsFileTest, AFileDeletedInMidPaymentRefusesTheNoteAndANewOneTakesTheNextPayment)
{
    const auto records = PaymentRecords::open(path);
    const auto claim = records->claim(sampleRecord());
    ASSERT_TRUE(claim && *claim);
    // On Linux a deleted file stays writable through a connection that has it open, so a note
    // could seem to succeed and be lost with the file.
    for (const QString suffix : {"", "-wal", "-shm"})
        QFile::remove(path + suffix);

    const auto noted = (*claim)->noteOpened("700001", deadline);
    ASSERT_FALSE(noted);
    EXPECT_TRUE(noted.error().localizedDescription().startsWith(path + ": "));

    // The same PaymentRecords has to make a new file at the path. The first claim is still alive
    // and holds orderKey, so another order is used.
    const auto next = records->claim(sampleRecord("partner\n7"));
    ASSERT_TRUE(next && *next);
    EXPECT_TRUE((*next)->noteOpened("700002", deadline));
    EXPECT_EQ(PaymentRecords::open(path)->find("partner\n7").value()->paymentId, "700002");
}

TEST_F(PaymentRecordsFileTest, ANoteWhileAnotherConnectionWritesTheFileFailsWithinTheShortWait)
{
    const auto records = PaymentRecords::open(path);
    auto claim = records->claim(sampleRecord()).value();
    ASSERT_TRUE(claim);

    const auto other = store::Database::open(path).value();
    Result<void> noted;
    // All of this runs on one thread: the lock cannot go until the callback returns, so the note
    // has to give up waiting by itself.
    ASSERT_TRUE(other->transaction([&]() -> Result<void> {
        noted = claim->noteOpened("700001", deadline);
        // The payment ends before the other connection lets go, so its record stays.
        claim->settleUnpaid();
        // Lets go of the order inside the transaction, so the claim has no later chance to remove
        // its record.
        claim.reset();
        return {};
    }));
    ASSERT_FALSE(noted);
    EXPECT_TRUE(noted.error().localizedDescription().startsWith(path + ": "));
    EXPECT_TRUE(noted.error().localizedDescription().contains("locked"))
        << noted.error().localizedDescription().toStdString();
    EXPECT_EQ(records->find(orderKey).value()->paymentId, std::nullopt) << "The record says that the payment was opened";

    // It tells of nothing sent: the order's next payment takes its place, but not the place of one that was opened.
    auto again = records->claim(sampleRecord()).value();
    ASSERT_TRUE(again) << "A record of nothing sent holds the order";
    ASSERT_TRUE(again->noteOpened("700002", deadline));
    // A live claim would explain the refusal that follows; without it, the refusal comes from the
    // record, which now has a payment id.
    again.reset();
    EXPECT_EQ(records->claim(sampleRecord()).value(), nullptr);
    EXPECT_EQ(records->find(orderKey).value()->paymentId, "700002");
}

TEST_F(PaymentRecordsFileTest, AnOrderThatAnotherHolderOfTheFileClaimsOrSettlesIsHeld)
{
    const auto first = PaymentRecords::open(path);
    const auto second = PaymentRecords::open(path);
    auto claim = first->claim(sampleRecord()).value();
    ASSERT_TRUE(claim);
    EXPECT_TRUE(second->takeOver(orderKey).value().isHeld) << "Two holders would run the order's payment at once";
    EXPECT_EQ(second->claim(sampleRecord()).value(), nullptr);
    EXPECT_TRUE(second->claim(sampleRecord("partner\n7")).value()) << "Another order is held too";

    // Ends the hold but leaves the record, which is what the other holder then takes over. From
    // there the two swap roles.
    claim.reset();
    const auto takenOver = second->takeOver(orderKey).value();
    ASSERT_TRUE(takenOver.claim);
    EXPECT_TRUE(first->takeOver(orderKey).value().isHeld);
    EXPECT_EQ(first->claim(sampleRecord()).value(), nullptr);
}

} // namespace
} // namespace parvelo::test
