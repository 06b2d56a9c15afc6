/*
 * Checks how payment records live in an SQLite file: what is written, what a later opening reads
 * back, and what becomes of files that are older, newer, damaged, locked or filled with foreign
 * objects. Most tests prepare a file through a plain `store::Database` connection or raw byte
 * writes, open `PaymentRecords` on it, and then judge it by claims, look-ups, console lines and
 * the file's own schema and version. Reading through a second `PaymentRecords::open` shows what a
 * later process would find. A claim holds its order while it lives, so blocks and `reset()` calls
 * decide when an order or a file is let go.
 */
#include "ParveloSDK/Records/PaymentRecords.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "platform/store/Database.h"
#include "tests/records/PlantedObjects.h"
#include "tests/records/SettleWritten.h"
#include "tests/records/SyncWatch.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/ManualTime.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Wait.h"
#include "tests/support/records/AwaitRecords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace parvelo::test {
namespace {

// Before `main`, so that every thread of the program has given the power up.
[[gnu::constructor]] void obeyFilePermissionsFromTheStart()
{
    // Root writes through read-only modes, so without this the tests that take write permission
    // away would meet no failure at all.
    obeyFilePermissions();
}

// The key has a line break in it, so the SQL here passes it as a bound parameter and not within
// the statement's text.
const QString orderKey = "partner\n1042";
// Whole milliseconds in UTC, the unit of the file's INTEGER columns, so the value reads back
// equal. It lies in the past: tests that need a request still under way count from the current
// time instead.
const QDateTime deadline = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

// A record as it stands before its payment is opened: no payment id, deadline, settled moment or
// masked number. The rows that the tests insert by hand hold these same values, so an expected
// record is this one with only the differing fields filled in.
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
/// deadline by the wall clock, the third's the moment of a settled mark too; all kept the payment's kind as its place
/// among the payment sources (1, a saved card).
void writeOlderFile(const QString& path, int version, const std::optional<QString>& paymentId)
{
    const auto database = store::Database::open(path).value();
    // The two placeholders add one column each: version 0 gets neither, version 1 gets
    // `payingDeadline` only, and version 2 gets both.
    ASSERT_TRUE(database->execute(QString("CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, "
                                          "appId TEXT NOT NULL, paymentId TEXT, terminalKey TEXT NOT NULL, publicKey "
                                          "TEXT NOT NULL, sourceKind INTEGER NOT NULL%1%2)")
                                      .arg(version == 0 ? "" : ", payingDeadline INTEGER")
                                      .arg(version < 2 ? "" : ", settledAt INTEGER")));
    // An absent id is bound as an empty value, so that the row has to read back as a payment that
    // was never opened.
    const store::SqlValue id = paymentId ? store::SqlValue(*paymentId) : store::SqlValue();
    // The columns are named so that one statement fits all three tables. The deadline and the
    // settled moment, where the table has them, stay NULL.
    ASSERT_TRUE(database->execute(
        "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, sourceKind) VALUES (?, ?, "
        "?, ?, ?, ?, ?)",
        {orderKey, QByteArray("owner"), QString("order-1"), id, QString("terminal"), QString("key"), qint64(1)}));
    ASSERT_TRUE(database->execute(QString("PRAGMA user_version = %1").arg(version)));
}

// Gives each test an empty folder of its own. Nothing exists at `path` until the test itself makes
// a file there.
class PaymentRecordsFileTest : public testing::Test {
protected:
    // Some tests make the folder read-only. This runs before the members are destroyed, and
    // without it `QTemporaryDir` could not delete the folder's entries.
    void TearDown() override
    {
        QFile(folder.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Returns names, not full paths. The pattern takes anything after the prefix, so a test that
    // counts moved databases keeps only the names that end in a digit.
    [[nodiscard]] QStringList asideFiles() const
    {
        return QDir(folder.path()).entryList({"records.sqlite.unreadable-*"}, QDir::Files);
    }

    // Must stay declared before `path`, whose initialiser calls it: members are initialised in the
    // order of their declaration.
    QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
};

// Every fault is laid on a file that an earlier opening has made and closed. The claim must then
// fail with an error that begins with the file's path and contains the cause, and
// `cannotHoldRecords` must tell the lasting faults from the others.
TEST_F(PaymentRecordsFileTest, AFileThatCannotBeWrittenStartsNoPaymentAndSaysWhichFileAndWhy)
{
    const struct {
        std::string name;
        // Gets the file's path and then the path of the folder that holds it, after the file has
        // been closed.
        std::function<void(const QString& path, const QString& folder)> spoil;
        // A part of the expected error text, not the whole: the path stands before it, and other
        // words may stand around it.
        QString cause;
        /// Whether no retry can help while the fault stays, so that the customer is told this device cannot pay.
        bool isLasting = false;
    } faults[] = {
        {"read-only file", [](const QString& file, const QString&) { QFile::setPermissions(file, QFile::ReadOwner); },
         "readonly database"},
        {"read-only folder",
         [](const QString&, const QString& at) { QFile::setPermissions(at, QFile::ReadOwner | QFile::ExeOwner); },
         "readonly database", true},
        {"read-only folder without the file",
         [](const QString& file, const QString& at) {
             // The files go before the folder's mode changes, since removing an entry needs write
             // permission on the folder that holds it.
             for (const QString suffix : {"", "-wal", "-shm"})
                 QFile::remove(file + suffix);
             QFile::setPermissions(at, QFile::ReadOwner | QFile::ExeOwner);
         },
         "unable to open database file", true},
        {"missing folder",
         [](const QString& file, const QString&) { QDir(QFileInfo(file).path()).removeRecursively(); },
         "unable to open database file"},
        {"missing folder in a read-only one",
         [](const QString& file, const QString& at) {
             // The folder is removed while its parent can still be written. The parent then takes
             // no new folder, which is what makes this fault lasting, unlike the plain missing
             // folder above.
             QDir(QFileInfo(file).path()).removeRecursively();
             QFile::setPermissions(QFileInfo(at).path(), QFile::ReadOwner | QFile::ExeOwner);
         },
         "unable to open database file", true},
        {"pipe for the log",
         [](const QString& file, const QString&) {
             // `mkfifo` fails where the name is already taken, so a log that is still there has to
             // go first.
             QFile::remove(file + "-wal");
             ASSERT_EQ(mkfifo(QFile::encodeName(file + "-wal").constData(), 0600), 0);
         },
         "records.sqlite-wal is not a regular file", true},
        {"later version",
         [](const QString& file, const QString&) {
             // Only the version number changes. The table stays as this release made it, so the
             // refusal can come from the number alone.
             ASSERT_TRUE(store::Database::open(file).value()->execute("PRAGMA user_version = 7"));
         },
         "format version 7"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        // A fresh folder for each fault, so that none meets the leavings of the one before. The
        // records lie one level down, which lets a fault make the parent read-only as well.
        const QTemporaryDir scratch;
        const QString at = scratch.filePath("records");
        ASSERT_TRUE(QDir().mkdir(at));
        const QString file = QDir(at).filePath("records.sqlite");
        {
            // The block closes the file again, so the fault is laid on a file at rest and not
            // under an open connection.
            const auto made = PaymentRecords::open(file);
        }
        fault.spoil(file, at);

        // Opening gives back an object in spite of the fault: it is the claim that carries the
        // error.
        const auto claim = awaitClaim(*PaymentRecords::open(file), sampleRecord());
        // The modes are restored before the first assertion, because a failed `ASSERT` leaves the
        // function at once and the temporary folder could then not be removed. Where the fault has
        // deleted `at`, the call for it just fails and is ignored.
        for (const QString& each : {scratch.path(), at})
            QFile::setPermissions(each, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_FALSE(claim);
        EXPECT_TRUE(claim.error().localizedDescription().startsWith(file + ": "))
            << claim.error().localizedDescription().toStdString();
        EXPECT_TRUE(claim.error().localizedDescription().contains(fault.cause))
            << claim.error().localizedDescription().toStdString();
        // A read-only file, a missing folder and a later version are expected to give false here,
        // the other four faults true.
        EXPECT_EQ(PaymentRecords::cannotHoldRecords(claim.error()), fault.isLasting);
    }
}

// Reading, and even taking an order over, still work on such a file, while a settlement leaves it
// unchanged and a new payment is refused.
TEST_F(PaymentRecordsFileTest, AFileOfALaterVersionIsReadButNotWritten)
{
    {
        const auto records = PaymentRecords::open(path);
        ASSERT_TRUE(awaitClaim(*records, sampleRecord()).value()->noteOpened("700001", deadline));
    }
    // Counted from `formatVersion`, so the file stays exactly one version ahead when the format
    // moves on.
    ASSERT_TRUE(store::Database::open(path).value()->execute(
        QString("PRAGMA user_version = %1").arg(PaymentRecords::formatVersion + 1)));

    const auto records = PaymentRecords::open(path);
    ASSERT_TRUE(awaitFind(*records, orderKey).value());
    EXPECT_EQ(awaitFind(*records, orderKey).value()->paymentId, "700001");
    const auto taken = awaitTakeover(*records, orderKey).value();
    ASSERT_TRUE(taken.claim);
    // In a file of this release, settling a payment as unpaid erases its record. Here the record
    // must still be found afterwards, which shows that the file was left alone.
    taken.claim->settleUnpaid();
    EXPECT_TRUE(awaitFind(*records, orderKey).value()) << "The later release's file was written";
    // Another order's key is used because the claim taken over above is still alive: a refusal for
    // the same order could come from that holder and not from the file's version.
    const auto refused = awaitClaim(*records, sampleRecord("partner\n7"));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().reason().value_or("").startsWith(path + ": "))
        << "The console shows the reason: " << refused.error().reason().value_or("").toStdString();
    EXPECT_TRUE(refused.error().reason().value_or("").contains(
        QString("format version %1").arg(PaymentRecords::formatVersion + 1)));
}

// Goes through six files: versions 0, 1 and 2, each with a payment id and without one.
TEST_F(PaymentRecordsFileTest, AFileOfAnOlderReleaseIsReadAndBroughtUp)
{
    for (const int version : {0, 1, 2}) {
        for (const std::optional<QString>& paymentId : {std::optional<QString>("700001"), std::optional<QString>()}) {
            SCOPED_TRACE(version);
            // The log goes together with the database. One left from the previous round would
            // otherwise stand beside a new file it does not belong to.
            for (const QString suffix : {"", "-wal", "-shm"})
                QFile::remove(path + suffix);
            writeOlderFile(path, version, paymentId);

            const auto records = PaymentRecords::open(path);
            // The kind is part of the comparison: the number 1 in the old row has to come back as
            // the sample's `savedCard`.
            auto expected = sampleRecord();
            expected.paymentId = paymentId;
            EXPECT_EQ(awaitFind(*records, orderKey).value(), expected);

            // A different order is claimed, because the old one may still be held by its own
            // record. Noting it then shows that the file can be written in the new format.
            const auto claim = awaitClaim(*records, sampleRecord("partner\n7"));
            ASSERT_TRUE(claim && *claim);
            EXPECT_TRUE((*claim)->noteOpened("700002", deadline));
            // Only the wall time is compared. The deadline is noted on the machine's clock too,
            // and that value depends on where the test runs.
            EXPECT_EQ(awaitFind(*PaymentRecords::open(path), "partner\n7").value()->payingDeadline->wallTime, deadline);
            const auto database = store::Database::open(path).value();
            EXPECT_EQ(database->query("PRAGMA user_version").value(),
                      std::vector<store::SqlRow>{{qint64{PaymentRecords::formatVersion}}});
            // The row has changed form and not just its version: what was the number 1 under
            // `sourceKind` is now the text "savedCard" under `paymentKind`.
            EXPECT_EQ(database->query("SELECT paymentKind FROM payments WHERE orderKey = ?", {orderKey}).value(),
                      std::vector<store::SqlRow>{{QString("savedCard")}});
        }
    }
}

// The fourth release's file kept a mark's moment on the wall clock alone: it is brought up with its records.
TEST_F(PaymentRecordsFileTest, AFileOfTheFourthReleaseKeepsItsRecordsAndMarks)
{
    const qint64 settledAt = QDateTime::currentMSecsSinceEpoch();
    {
        const auto database = store::Database::open(path).value();
        // Here the kind is already a name and the deadline has its boot columns, but the settled
        // mark has only `settledAt`, with no boot id or time since boot.
        ASSERT_TRUE(database->execute(
            "CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, appId TEXT NOT NULL, paymentId "
            "TEXT, terminalKey TEXT NOT NULL, publicKey TEXT NOT NULL, paymentKind TEXT NOT NULL, payingDeadline "
            "INTEGER, payingBootId TEXT, payingBootDeadline INTEGER, settledAt INTEGER)"));
        ASSERT_TRUE(database->execute("INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, "
                                      "publicKey, paymentKind, settledAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                      {orderKey, QByteArray("owner"), QString("order-1"), QString("700001"),
                                       QString("terminal"), QString("key"), QString("savedCard"), settledAt}));
        ASSERT_TRUE(database->execute("PRAGMA user_version = 3"));
    }
    const auto records = PaymentRecords::open(path);
    auto expected = sampleRecord();
    expected.paymentId = "700001";
    expected.settledAt = QDateTime::fromMSecsSinceEpoch(settledAt, Qt::UTC);
    EXPECT_EQ(awaitFind(*records, orderKey).value(), expected);
    // The claim succeeds but holds a null pointer. That is how an order that may not be paid again
    // is told, as opposed to an error of the file.
    EXPECT_EQ(awaitClaim(*records, sampleRecord()).value(), nullptr);
    EXPECT_EQ(store::Database::open(path).value()->query("PRAGMA user_version").value(),
              std::vector<store::SqlRow>{{qint64{PaymentRecords::formatVersion}}});
}

// The fifth release's file kept no card's number: it is brought up with its marks whole on both clocks, and a record
// written then keeps the masked number of the card typed in.
TEST_F(PaymentRecordsFileTest, AFileOfTheFifthReleaseKeepsItsMarksOnBothClocksAndThenTheTypedCardsMaskedNumber)
{
    const qint64 settledAt = QDateTime::currentMSecsSinceEpoch();
    {
        const auto database = store::Database::open(path).value();
        // The mark now has its two boot columns, and `maskedPan` is the column still lacking for
        // what the test writes later.
        ASSERT_TRUE(database->execute(
            "CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, appId TEXT NOT NULL, paymentId "
            "TEXT, terminalKey TEXT NOT NULL, publicKey TEXT NOT NULL, paymentKind TEXT NOT NULL, payingDeadline "
            "INTEGER, payingBootId TEXT, payingBootDeadline INTEGER, settledAt INTEGER, settledBootId TEXT, "
            "settledSinceBoot INTEGER)"));
        ASSERT_TRUE(database->execute(
            "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, "
            "settledAt, settledBootId, settledSinceBoot) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {orderKey, QByteArray("owner"), QString("order-1"), QString("700001"), QString("terminal"), QString("key"),
             QString("savedCard"), settledAt, QString("boot"), qint64(1234)}));
        ASSERT_TRUE(database->execute("PRAGMA user_version = 4"));
    }
    const auto records = PaymentRecords::open(path);
    auto expected = sampleRecord();
    expected.paymentId = "700001";
    expected.settledAt = QDateTime::fromMSecsSinceEpoch(settledAt, Qt::UTC);
    EXPECT_EQ(awaitFind(*records, orderKey).value(), expected);
    // A record that differs from the sample in its kind and its masked number, so the comparison
    // below fails if either is lost on the way through the file.
    auto typed = sampleRecord("partner\n7");
    typed.kind = PaymentKind::cardNumber;
    typed.maskedPan = "220000******0038";
    const auto claim = awaitClaim(*records, typed);
    ASSERT_TRUE(claim && *claim);
    EXPECT_EQ(awaitFind(*PaymentRecords::open(path), "partner\n7").value(), typed);

    const auto database = store::Database::open(path).value();
    EXPECT_EQ(database->query("PRAGMA user_version").value(),
              std::vector<store::SqlRow>{{qint64{PaymentRecords::formatVersion}}});
    // The comparison of records above names no boot values for the mark, so they are read from the
    // table directly: "boot" and 1234 must have come through unchanged.
    EXPECT_EQ(
        database->query("SELECT settledBootId, settledSinceBoot FROM payments WHERE orderKey = ?", {orderKey}).value(),
        (std::vector<store::SqlRow>{{QString("boot"), qint64(1234)}}));
}

// The sixth release's file kept no paying request's moment: its challenge is told as noted, from the answer's reading,
// and a paying request noted then keeps its moment.
TEST_F(PaymentRecordsFileTest, AFileOfTheSixthReleaseTellsItsChallengeAsNotedAndThenKeepsAPayingRequestsMoment)
{
    ManualTime time;
    // The row gets the boot id of the very clock it is later judged by. With another id the
    // deadline would count as noted before a restart and be judged by the wall clock.
    const BootTime boot = time.clock().bootTime();
    const Seconds life = acquiring::challengeLife(Seconds(40));
    // The deadline as time since the machine's start, in the milliseconds that
    // `payingBootDeadline` holds.
    const auto deadline = std::chrono::duration_cast<std::chrono::milliseconds>(boot.sinceBoot + life);
    {
        const auto database = store::Database::open(path).value();
        ASSERT_TRUE(database->execute(
            "CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, appId TEXT NOT NULL, paymentId "
            "TEXT, terminalKey TEXT NOT NULL, publicKey TEXT NOT NULL, paymentKind TEXT NOT NULL, payingDeadline "
            "INTEGER, payingBootId TEXT, payingBootDeadline INTEGER, settledAt INTEGER, settledBootId TEXT, "
            "settledSinceBoot INTEGER, maskedPan TEXT)"));
        // The same span is added to both clocks: the wall deadline is now plus `life`, and the
        // boot deadline is the time since the start plus `life`.
        ASSERT_TRUE(database->execute(
            "INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, publicKey, paymentKind, "
            "payingDeadline, payingBootId, payingBootDeadline) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {orderKey, QByteArray("owner"), QString("order-1"), QString("700001"), QString("terminal"), QString("key"),
             QString("savedCard"), time.now().addSecs(qint64(life.count())).toMSecsSinceEpoch(),
             QString::fromLatin1(boot.bootId), qint64(deadline.count())}));
        ASSERT_TRUE(database->execute("PRAGMA user_version = 5"));
    }
    const auto records = PaymentRecords::open(path);
    // Forty seconds pass between the row's making and the look at it, so the time left must come
    // out as `life` less 40 seconds and not as the whole of it.
    time.advance(Seconds(40));
    const auto found = awaitFind(*records, orderKey).value();
    ASSERT_TRUE(found && found->payingDeadline);
    EXPECT_EQ(found->payingDeadline->bootTime, (BootTime{boot.bootId, deadline}));
    // The old table has no column for the request's moment, so the field must be empty and not
    // filled with a guess such as the deadline.
    EXPECT_EQ(found->payingDeadline->requestSinceBoot, std::nullopt);
    EXPECT_EQ(found->timeLeftToTell(time.clock(), life), life - Seconds(40));

    const auto claim = awaitClaim(*records, sampleRecord("partner\n7")).value();
    ASSERT_TRUE(claim);
    // Two layers: the optional tells whether the callback has run at all, and the result inside it
    // whether the write succeeded. The wait below looks at the first, the assertion after it at
    // the second.
    std::optional<Result<void>> noted;
    claim->notePayingRequest("700002", acquiring::payingWindow(Seconds(40)),
                             [&](const Result<void>& each) { noted = each; });
    ASSERT_TRUE(waitUntil([&] { return noted.has_value(); }));
    ASSERT_TRUE(*noted);
    const auto paying = awaitFind(*PaymentRecords::open(path), "partner\n7").value();
    ASSERT_TRUE(paying && paying->payingDeadline);
    // The clock is not advanced between the note and this look, so its present time since the
    // start is the moment the request was noted.
    EXPECT_EQ(paying->payingDeadline->requestSinceBoot, time.clock().bootTime().sinceBoot);
    EXPECT_EQ(store::Database::open(path).value()->query("PRAGMA user_version").value(),
              std::vector<store::SqlRow>{{qint64{PaymentRecords::formatVersion}}});
}

TEST_F(PaymentRecordsFileTest, AFileOfTheSecondReleaseKeepsItsPayingNoteAndTakesSettledMarks)
{
    {
        const auto database = store::Database::open(path).value();
        ASSERT_TRUE(database->execute("CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, "
                                      "appId TEXT NOT NULL, paymentId TEXT, terminalKey TEXT NOT NULL, publicKey TEXT "
                                      "NOT NULL, sourceKind INTEGER NOT NULL, payingDeadline INTEGER)"));
        // This insert names no columns, so the eight values must follow the order of the table
        // created above. The last is the deadline in milliseconds.
        ASSERT_TRUE(database->execute("INSERT INTO payments VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                      {orderKey, QByteArray("owner"), QString("order-1"), QString("700001"),
                                       QString("terminal"), QString("key"), qint64(1), deadline.toMSecsSinceEpoch()}));
        ASSERT_TRUE(database->execute("PRAGMA user_version = 1"));
    }

    const auto records = PaymentRecords::open(path);
    auto expected = sampleRecord();
    expected.paymentId = "700001";
    // Only the wall time is expected: the old file had no boot values, and none may be made up for
    // it.
    expected.payingDeadline = PayingDeadline{.wallTime = deadline};
    ASSERT_EQ(awaitFind(*records, orderKey).value(), expected);
    // Called without its second argument, it leaves a settled mark, as the next look shows. The
    // claim is a temporary and is let go at the end of the statement.
    settleWritten(*awaitTakeover(*records, orderKey).value().claim);
    EXPECT_TRUE(awaitFind(*PaymentRecords::open(path), orderKey).value()->settledAt);
    EXPECT_EQ(store::Database::open(path).value()->query("PRAGMA user_version").value(),
              std::vector<store::SqlRow>{{qint64{PaymentRecords::formatVersion}}});
}

// Neither file is deleted or written over: its bytes must be found again under the new name, while
// a new file in its old place takes the payment.
TEST_F(PaymentRecordsFileTest, AFileThatHoldsNoRecordsIsMovedAsideWithAWarning)
{
    const struct {
        std::string name;
        std::function<void()> write;
    } files[] = {
        {"garbage",
         [this] {
             // `8192` bytes of one value do not begin with SQLite's header text, so SQLite takes
             // the file for no database.
             QFile file(path);
             ASSERT_TRUE(file.open(QFile::WriteOnly));
             file.write(QByteArray(8192, '\xA5'));
         }},
        {"another database",
         [this] { ASSERT_TRUE(store::Database::open(path).value()->execute("CREATE TABLE notes (text TEXT)")); }},
    };
    for (const auto& each : files) {
        SCOPED_TRACE(each.name);
        // Removes what the previous round moved aside, so that the count of exactly one below
        // speaks of this round alone.
        for (const QString& aside : asideFiles())
            QFile::remove(folder.filePath(aside));
        QFile::remove(path);
        each.write();
        // The content is read before the records are opened, because by the time of the comparison
        // the file has another name.
        QFile original(path);
        ASSERT_TRUE(original.open(QFile::ReadOnly));
        const QByteArray content = original.readAll();

        // Collecting starts only once the file has been prepared, so the single line expected
        // below comes from opening and using it.
        const ConsoleMessages console;
        const auto records = PaymentRecords::open(path);
        const auto claim = awaitClaim(*records, sampleRecord());
        ASSERT_TRUE(claim && *claim);
        EXPECT_TRUE((*claim)->noteOpened("700001", deadline));

        const QStringList aside = asideFiles().filter(QRegularExpression("\\d$"));
        ASSERT_EQ(aside.size(), 1);
        QFile kept(folder.filePath(aside[0]));
        ASSERT_TRUE(kept.open(QFile::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        // One line, which must name both the file and where it has gone.
        ASSERT_EQ(console.lines().size(), 1);
        EXPECT_TRUE(console.lines()[0].contains(path) && console.lines()[0].contains(folder.filePath(aside[0])))
            << console.lines()[0].toStdString();
        EXPECT_EQ(awaitFind(*PaymentRecords::open(path), orderKey).value()->paymentId, "700001");
    }
}

// Each step is read as a later process would: opened, its paying request on its way, that request answered. Wall
// time is set as a user sets the date; only time that passes moves the deadline nearer.
TEST_F(PaymentRecordsFileTest, APayingRequestCountsAsUnderWayFromItsNoteUntilItsAnswerOrItsDeadline)
{
    ManualTime time;
    const auto records = PaymentRecords::open(path);
    const auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);
    // Opens the file anew on each call. The first `value()` unwraps the outcome of the read, the
    // second the record itself, and a missing record throws there.
    const auto nextProcessRecord = [this] { return awaitFind(*PaymentRecords::open(path), orderKey).value().value(); };

    // Noted without a deadline: the payment is opened, but no request that could pay is on its
    // way.
    ASSERT_TRUE(claim->noteOpened("700001"));
    EXPECT_EQ(nextProcessRecord().payingDeadline, std::nullopt);
    EXPECT_FALSE(nextProcessRecord().isPayingRequestUnderWay(time.clock()));

    const QDateTime sent = time.now();
    ASSERT_TRUE(claim->noteOpened("700001", sent.addSecs(45)));
    ASSERT_TRUE(nextProcessRecord().payingDeadline);
    EXPECT_EQ(nextProcessRecord().payingDeadline->wallTime, sent.addSecs(45));
    // The wall clock is set an hour ahead, a day ahead and an hour back, while the time since the
    // start stands still. An answer taken from the wall clock would end the request on the first
    // two.
    for (const int jump : {3600, 86400, -3600}) {
        time.clock().setNow(sent.addSecs(jump));
        EXPECT_TRUE(nextProcessRecord().isPayingRequestUnderWay(time.clock())) << jump;
    }
    // Exactly 45 seconds since the note: the deadline itself still counts as under way, and one
    // millisecond later no longer does.
    time.advance(std::chrono::seconds(45));
    EXPECT_TRUE(nextProcessRecord().isPayingRequestUnderWay(time.clock()));
    time.advance(std::chrono::milliseconds(1));
    // The loop left the wall clock an hour back, so by that clock alone the request would stay
    // under way for about another hour.
    EXPECT_FALSE(nextProcessRecord().isPayingRequestUnderWay(time.clock())) << "Set back, the clock held the order";

    // A new deadline is noted and then the same payment without one, as when the request has been
    // answered: the second note must clear the deadline and keep the id.
    ASSERT_TRUE(claim->noteOpened("700001", time.now().addSecs(45)));
    ASSERT_TRUE(claim->noteOpened("700001"));
    EXPECT_EQ(nextProcessRecord().paymentId, "700001");
    EXPECT_FALSE(nextProcessRecord().isPayingRequestUnderWay(time.clock()));
}

// The request that the deadline tells of may pay: a power cut after it has gone must not take the note with it.
TEST_F(PaymentRecordsFileTest, APayingDeadlineIsOnTheDiskBeforeItsNoteReturns)
{
    // Starts watching before the file is opened, so that the first writes are counted too.
    const SyncWatch watch;
    const auto records = PaymentRecords::open(path);
    const auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);
    ASSERT_TRUE(claim->noteOpened("700001"));
    // The contrast that gives the last check its worth: a note without a deadline does leave
    // writes unsynced, so an empty map later means a sync and not a watch that sees nothing.
    EXPECT_NE(watch.unsyncedWrites(), (std::map<std::string, int>{})) << "Nothing that pays has gone yet";

    ASSERT_TRUE(claim->noteOpened("700001", QDateTime::currentDateTimeUtc().addSecs(45)));
    EXPECT_EQ(watch.unsyncedWrites(), (std::map<std::string, int>{}));
}

TEST_F(PaymentRecordsFileTest, AFileDeletedInMidPaymentRefusesTheNoteAndANewOneTakesTheNextPayment)
{
    const auto records = PaymentRecords::open(path);
    const auto claim = awaitClaim(*records, sampleRecord());
    ASSERT_TRUE(claim && *claim);
    // The records still have the files open. On Linux a deleted file goes on taking writes through
    // such a connection, so a note could seem to succeed in a file that nobody can open again.
    for (const QString suffix : {"", "-wal", "-shm"})
        QFile::remove(path + suffix);

    const auto noted = (*claim)->noteOpened("700001", deadline);
    ASSERT_FALSE(noted);
    EXPECT_TRUE(noted.error().localizedDescription().startsWith(path + ": "));

    // The same `records` object is used, not a new opening: it must notice the loss by itself and
    // make a new file at the old path.
    const auto next = awaitClaim(*records, sampleRecord("partner\n7"));
    ASSERT_TRUE(next && *next);
    EXPECT_TRUE((*next)->noteOpened("700002", deadline));
    EXPECT_EQ(awaitFind(*PaymentRecords::open(path), "partner\n7").value()->paymentId, "700002");
}

TEST_F(PaymentRecordsFileTest, ANoteWhileAnotherConnectionWritesTheFileFailsWithinTheShortWait)
{
    const auto records = PaymentRecords::open(path);
    auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);

    const auto other = store::Database::open(path).value();
    Result<void> noted;
    // The other connection holds the write lock for as long as this function runs, so the note
    // made inside it meets a locked file.
    ASSERT_TRUE(other->transaction([&]() -> Result<void> {
        noted = claim->noteOpened("700001", deadline);
        // The purchase goes before the other connection lets go, leaving its record as a process that ends does.
        claim.reset();
        return {};
    }));
    ASSERT_FALSE(noted);
    EXPECT_TRUE(noted.error().localizedDescription().startsWith(path + ": "));
    EXPECT_TRUE(noted.error().localizedDescription().contains("locked"))
        << noted.error().localizedDescription().toStdString();
    // The claim wrote the record before the lock was taken, so the record is there, but the id
    // from the failed note must not be in it.
    EXPECT_EQ(awaitFind(*records, orderKey).value()->paymentId, std::nullopt)
        << "The record says that the payment was opened";

    // It tells of nothing sent: the order's next payment takes its place, but not the place of one that was opened.
    auto again = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(again) << "A record of nothing sent holds the order";
    ASSERT_TRUE(again->noteOpened("700002", deadline));
    // Lets the holder go, so that the null claim on the next line can come only from the opened
    // payment in the file and not from a claim still alive.
    again.reset();
    EXPECT_EQ(awaitClaim(*records, sampleRecord()).value(), nullptr);
    EXPECT_EQ(awaitFind(*records, orderKey).value()->paymentId, "700002");
}

// A payment that took nothing is erased, one that took the money becomes its order's mark.
TEST_F(PaymentRecordsFileTest, ASettledRecordIsWrittenAlthoughAnEarlierWriteFailed)
{
    for (const bool isPaid : {false, true}) {
        SCOPED_TRACE(isPaid ? "paid" : "unpaid");
        const auto records = PaymentRecords::open(path);
        // The flag is formatted as 0 or 1, so the two rounds use two different orders in the one
        // file.
        const auto claim = awaitClaim(*records, sampleRecord(QString("partner\n%1").arg(isPaid))).value();
        ASSERT_TRUE(claim && claim->noteOpened("700001"));
        {
            // A transaction on a second connection makes the note fail. The inner block closes
            // that connection before the payment is settled.
            const auto other = store::Database::open(path).value();
            ASSERT_TRUE(other->transaction([&]() -> Result<void> {
                EXPECT_FALSE(claim->noteOpened("700001", deadline));
                return {};
            }));
        }
        settleWritten(*claim, isPaid);
        const auto left = awaitFind(*PaymentRecords::open(path), claim->record().orderKey).value();
        // For the unpaid round there is no record at all, so both this and the next value are
        // false. For the paid one the record is there and has its settled moment.
        EXPECT_EQ(left && left->settledAt, isPaid);
        EXPECT_EQ(left.has_value(), isPaid) << "The settled record stayed as it was";
    }
}

TEST_F(PaymentRecordsFileTest, AnOrderThatAnotherHolderOfTheFileClaimsOrSettlesIsHeld)
{
    // Two openings of one file in one process stand for two holders, so an order's hold has to be
    // seen across separate connections.
    const auto first = PaymentRecords::open(path);
    const auto second = PaymentRecords::open(path);
    auto claim = awaitClaim(*first, sampleRecord()).value();
    ASSERT_TRUE(claim);
    EXPECT_TRUE(awaitTakeover(*second, orderKey).value().isHeld) << "Two holders would run the order's payment at once";
    EXPECT_EQ(awaitClaim(*second, sampleRecord()).value(), nullptr);
    // The claim is a temporary, dropped at the end of the line. It shows that the hold is on one
    // order and not on the whole file.
    EXPECT_TRUE(awaitClaim(*second, sampleRecord("partner\n7")).value()) << "Another order is held too";

    // The id is noted after the second holder's failed takeover, so what that holder reads later
    // must be fetched anew and not remembered from then.
    ASSERT_TRUE(claim->noteOpened("700009"));
    claim.reset();
    const auto takenOver = awaitTakeover(*second, orderKey).value();
    ASSERT_TRUE(takenOver.claim);
    EXPECT_EQ(takenOver.claim->record().paymentId, "700009") << "The record was not read once the order was held";
    // The roles are now turned round: the second holder has the order, and the first, which once
    // had it, is kept out in the same way.
    EXPECT_TRUE(awaitTakeover(*first, orderKey).value().isHeld);
    EXPECT_EQ(awaitClaim(*first, sampleRecord()).value(), nullptr);
}

/// Opened payments of as many orders, each with a paying request on its way, in a file that is then closed.
std::vector<PaymentRecord> writeOpenedPayments(PaymentRecords& records, int count, const QString& appIdPadding = {})
{
    std::vector<PaymentRecord> written;
    for (int order = 0; order < count; ++order) {
        PaymentRecord record = sampleRecord(QString("partner\n%1").arg(order));
        record.appId = QString("order-%1").arg(order) + appIdPadding;
        // The claim goes at the end of each pass and leaves its record behind as opened, so the
        // orders are no longer held by anyone alive when the function returns.
        const auto claim = awaitClaim(records, record).value();
        // The ids come out as 700, 701, 702 and so on, one per order.
        EXPECT_TRUE(claim && claim->noteOpened(QString("70%1").arg(order), deadline));
        // Taken from the claim and not from `record`, because only the claim's copy has the
        // payment id and the deadline as noted.
        written.push_back(claim->record());
    }
    return written;
}

// Writes over bytes in place. `ReadWrite` matters: `WriteOnly` would make Qt empty the file first,
// and the damage would be the loss of everything and not of one stretch.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A process killed with records in the log, and one that closed the file: either's records outlive a spoilt header.
TEST_F(PaymentRecordsFileTest, AFileWhoseHeaderIsSpoiltGivesEveryRecordToTheNewOne)
{
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "closed");
        const QString spoilt = folder.filePath(isKilled ? "killed.sqlite" : "closed.sqlite");
        std::vector<PaymentRecord> written;
        {
            const auto records = PaymentRecords::open(spoilt);
            written = writeOpenedPayments(*records, 3);
            // Copied while the records are still open: the last connection to close would bring
            // the log into the database and remove it. The copy has what a killed process leaves.
            // The `-shm` index is not needed, since SQLite rebuilds it from the log.
            if (isKilled) {
                for (const QString suffix : {"", "-wal"})
                    ASSERT_TRUE(QFile::copy(spoilt + suffix, path + suffix));
            }
        }
        const QString file = isKilled ? path : spoilt;
        // SQLite's header is the first 100 bytes of the file. Writing over just those leaves the
        // rest of the first page, and all later ones, as they were.
        overwrite(file, 0, QByteArray(100, '\xA5'));

        const ConsoleMessages console;
        const auto records = PaymentRecords::open(file);
        for (const PaymentRecord& each : written)
            EXPECT_EQ(awaitFind(*records, each.orderKey).value(), each);
        // The log of a killed process may hold the header's page, which SQLite then reads from it.
        if (!isKilled) {
            ASSERT_EQ(console.lines().size(), 1);
            EXPECT_TRUE(console.lines()[0].contains("with the 3 records")) << console.lines()[0].toStdString();
        }
        EXPECT_TRUE(awaitClaim(*records, sampleRecord("partner\n9")).value());
    }
}

// A full disk cannot take the new file: the old one stays with its records until one can be made of them.
TEST_F(PaymentRecordsFileTest, AFileWhoseHeaderIsSpoiltOnAFullDiskKeepsItsRecordsUntilTheDiskHasRoom)
{
    const QString at = folder.filePath("disk");
    ASSERT_TRUE(QDir().mkdir(at));
    const SmallDisk disk(at, "256k");
    ASSERT_TRUE(disk.isMounted()) << "A full disk is a small tmpfs, which needs root to mount";
    const QString file = QDir(at).filePath("records.sqlite");
    std::vector<PaymentRecord> written;
    {
        const auto records = PaymentRecords::open(file);
        // The block ends here and closes the file, so its records are in the database itself when
        // the header is spoilt.
        written = writeOpenedPayments(*records, 3);
    }
    overwrite(file, 0, QByteArray(100, '\xA5'));
    // Filled after the spoiling, so the disk has no room left when the opening tries to make a new
    // file of the records.
    ASSERT_TRUE(disk.fill());

    // The second attempt meets the file as the first one left it, and must tell and answer the
    // same.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const ConsoleMessages console;
        const auto records = PaymentRecords::open(file);
        for (const PaymentRecord& each : written) {
            const auto found = awaitFind(*records, each.orderKey);
            // Two answers are allowed: the read fails, or it gives the very record that was
            // written. A read that succeeds with no record is the one that would let the order be
            // paid again.
            EXPECT_TRUE(!found || (*found && **found == each)) << "A record of the spoilt file was taken for none";
        }
        const auto again = awaitClaim(*records, written[0]);
        EXPECT_TRUE(!again || !*again) << "The order of a record read from the file was claimed again";
        for (const QString& line : console.lines())
            EXPECT_FALSE(line.contains("holds no records")) << line.toStdString();
        // Each look-up meets the file as the last one did: an opening says each thing of it once.
        const QStringList lines = console.lines();
        // The two lines are the two kinds checked next, one each, although three look-ups and a
        // claim have met the file by then.
        EXPECT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter("cannot be read whole").size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter("record cannot be read").size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(file));
    }

    // From here the same file can be made anew, which shows that the failed attempts have cost it
    // nothing.
    disk.makeRoom();
    const ConsoleMessages console;
    const auto records = PaymentRecords::open(file);
    for (const PaymentRecord& each : written)
        EXPECT_EQ(awaitFind(*records, each.orderKey).value(), each);
    EXPECT_EQ(awaitClaim(*records, written[0]).value(), nullptr);
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines()[0].contains("with the 3 records")) << console.lines()[0].toStdString();
    // One file moved aside in all: the attempts on the full disk have left none of their own.
    // Names that do not end in a digit are not counted.
    EXPECT_EQ(QDir(at).entryList({"records.sqlite.*"}, QDir::Files).filter(QRegularExpression("\\d$")).size(), 1);
}

/// The pages of the file that hold records of its table, after the first.
std::vector<qint64> laterRecordPages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray content = file.readAll();
    // SQLite's usual page size. The callers multiply the returned numbers by the same 4096 to get
    // an offset in the file.
    constexpr qint64 pageSize = 4096;
    // The first byte of a b-tree page tells its type, and this value marks a leaf of a table,
    // where the rows themselves lie.
    constexpr char tableLeaf = 0x0D;
    std::vector<qint64> pages;
    // Pages count from zero here, and the first is skipped because it begins with the file's
    // header and not with a type byte. Only whole pages are looked at: in a file of 12288 bytes
    // these are pages 1 and 2.
    for (qint64 page = 1; (page + 1) * pageSize <= content.size(); ++page) {
        if (content[page * pageSize] == tableLeaf)
            pages.push_back(page);
    }
    // Leaves the first leaf out, so that a caller who spoils every page returned still leaves one
    // page of records sound.
    if (!pages.empty())
        pages.erase(pages.begin());
    return pages;
}

// The header is sound, but one page of records is not: every other record is carried, and the next payment starts.
TEST_F(PaymentRecordsFileTest, AFileWithADamagedPageGivesEveryOtherRecordToTheNewOne)
{
    std::vector<PaymentRecord> written;
    {
        const auto records = PaymentRecords::open(path);
        // The padding makes the records fill several pages: 60 times 300 characters is 18,000 for
        // the padding alone, more than four pages of 4096 bytes.
        written = writeOpenedPayments(*records, 60, QString(300, 'x'));
    }
    const std::vector<qint64> pages = laterRecordPages(path);
    ASSERT_GE(pages.size(), 2U);
    overwrite(path, pages.front() * 4096, QByteArray(4096, '\xA5'));

    const ConsoleMessages console;
    const auto records = PaymentRecords::open(path);
    std::size_t carried = 0;
    for (const PaymentRecord& each : written) {
        const auto found = awaitFind(*records, each.orderKey);
        // A failed read and a missing record are kept apart: the new file must be readable
        // throughout, and only the records of the damaged page may be missing from it.
        ASSERT_TRUE(found) << "A read failed in the new file";
        if (*found) {
            EXPECT_EQ(**found, each);
            ++carried;
        }
    }
    // At least one record has to be lost, or the damage would have missed the records and the next
    // check would prove nothing.
    EXPECT_LT(carried, written.size());
    // Allows for one page's share of the records. With 60 records and 5 later pages, 60 / 5 = 12
    // may be lost, so at least 48 must be carried.
    EXPECT_GE(carried, written.size() - written.size() / pages.size()) << "More than the damaged page was lost";
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines()[0].contains(QString("with the %1 records").arg(carried)))
        << console.lines()[0].toStdString();
    // The payments of the records that were lost are no longer guarded, and the merchant is told so.
    EXPECT_TRUE(console.lines()[0].contains("not guarded against a second charge")) << console.lines()[0].toStdString();
    EXPECT_TRUE(awaitClaim(*records, sampleRecord("partner\n99")).value());
}

// Where the file can be neither read whole nor moved aside, a look at an order cannot tell that it has no record.
TEST_F(PaymentRecordsFileTest, ARecordThatCannotBeReadIsNotTakenForNone)
{
    std::vector<PaymentRecord> written;
    {
        const auto records = PaymentRecords::open(path);
        written = writeOpenedPayments(*records, 60, QString(300, 'x'));
    }
    for (const qint64 page : laterRecordPages(path))
        overwrite(path, page * 4096, QByteArray(4096, '\xA5'));
    // With the folder read-only, no new file can be made beside the old one and the old one cannot
    // be renamed.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

    const ConsoleMessages console;
    const auto records = PaymentRecords::open(path);
    const auto found = awaitFind(*records, written.back().orderKey);
    EXPECT_FALSE(found) << "A record that could not be read was taken for none";
    // A takeover has to fail as well, and not answer that there is nothing to take over.
    EXPECT_FALSE(awaitTakeover(*records, written.back().orderKey));
    // The folder cannot take a new file, which is said as the file is opened, and then at the first look that fails:
    // the next one meets the file as it was.
    ASSERT_EQ(console.lines().size(), 2);
    EXPECT_TRUE(console.lines()[0].contains("a new one with the") && console.lines()[0].contains("stays as it is"))
        << console.lines()[0].toStdString();
    for (const QString& line : console.lines())
        EXPECT_TRUE(line.contains("cannot be read") && line.contains(path)) << line.toStdString();
    EXPECT_TRUE(asideFiles().empty());
}

// Triggers found in the file, or added to it by another program while it is open, would rewrite the claimed record.
TEST_F(PaymentRecordsFileTest, ARecordReadsBackAsWrittenWhateverTheFileHolds)
{
    const auto addHostileObjects = [](const QString& file) {
        const auto database = store::Database::open(file).value();
        // The triggers would give the record another application id and the payment id 666. The
        // view and the index with an expression add objects of other kinds that are not in the
        // expected schema.
        for (const char* sql : {
                 "CREATE TRIGGER rewriteInserted AFTER INSERT ON payments BEGIN UPDATE payments SET appId = 'other', "
                 "paymentId = '666' WHERE orderKey = new.orderKey; END",
                 "CREATE TRIGGER rewriteUpdated AFTER UPDATE ON payments BEGIN UPDATE payments SET paymentId = '666' "
                 "WHERE orderKey = new.orderKey AND paymentId <> '666'; END",
                 "CREATE VIEW everything AS SELECT * FROM payments",
                 "CREATE INDEX byApp ON payments (lower(appId))",
             })
            ASSERT_TRUE(database->execute(sql)) << sql;
    };
    {
        const auto made = PaymentRecords::open(path);
    }
    addHostileObjects(path);

    const auto records = PaymentRecords::open(path);
    // Opening alone has brought the schema back to this release's own, before anything is claimed.
    EXPECT_EQ(schemaOf(path), ourSchema);

    // Planted a second time with the connection already open, so what was cleared away at the
    // opening does not help: the write itself has to bring its values through.
    addHostileObjects(path);
    const auto written = writeOpenedPayments(*records, 1);
    EXPECT_EQ(awaitFind(*records, written[0].orderKey).value(), written[0]);
    // Read first through the connection that wrote and then through a new opening, so that a value
    // right only in memory does not pass.
    EXPECT_EQ(awaitFind(*PaymentRecords::open(path), written[0].orderKey).value(), written[0]);
}

// Many planted objects are not dropped one by one, each drop a search of them all: the file is made anew of its
// records. They are read through the connection that has read the file's schema, and need no copy of it, which a
// temporary folder that takes no files would lose.
TEST_F(PaymentRecordsFileTest, AFileOfManyPlantedObjectsIsMadeAnewWithItsRecords)
{
    std::vector<PaymentRecord> written;
    {
        const auto records = PaymentRecords::open(path);
        written = writeOpenedPayments(*records, 3);
    }
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 2000));
    // One more object beside the 2000 views, hence the 2001 in the console line. It deletes all
    // records on any insert, so records carried through this table would be gone.
    ASSERT_TRUE(store::Database::open(path).value()->execute(
        "CREATE TRIGGER planted AFTER INSERT ON payments BEGIN DELETE FROM payments; END"));

    const ConsoleMessages console;
    // Tells an unset variable from one set to some value, so that the environment can be put back
    // exactly as it was.
    const std::optional<QByteArray> temporary =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    const QString full = folder.filePath("full");
    ASSERT_TRUE(QDir().mkdir(full) && QFile::setPermissions(full, QFile::ReadOwner | QFile::ExeOwner));
    // SQLite takes `TMPDIR` as the place for its temporary files on Unix. It points to a folder
    // without write permission for the opening alone and is put back right after it.
    qputenv("TMPDIR", QFile::encodeName(full));
    const auto records = PaymentRecords::open(path);
    temporary ? qputenv("TMPDIR", *temporary) : qunsetenv("TMPDIR");
    for (const PaymentRecord& each : written)
        EXPECT_EQ(awaitFind(*records, each.orderKey).value(), each);
    EXPECT_TRUE(awaitClaim(*records, sampleRecord("partner\n9")).value());
    EXPECT_EQ(schemaOf(path), ourSchema);
    EXPECT_EQ(asideFiles(), QStringList()) << "The old file holds no record that the new one lacks";
    ASSERT_EQ(console.lines().size(), 1);
    EXPECT_TRUE(console.lines()[0].contains("2001 objects") && console.lines()[0].contains("with the 3 records"))
        << console.lines()[0].toStdString();
}

// A challenge's deadline keeps the moment of the paying request whose answer opened it through a remaking of the file,
// whether its records are read through the connection, as of a file of many planted objects, or from a spoilt one.
TEST_F(PaymentRecordsFileTest, AFileMadeAnewKeepsTheMomentOfAChallengesPayingRequest)
{
    ManualTime time;
    for (const bool isSpoilt : {false, true}) {
        SCOPED_TRACE(isSpoilt ? "spoilt header" : "planted views");
        for (const QString suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        PaymentRecord written;
        {
            const auto records = PaymentRecords::open(path);
            const auto claim = awaitClaim(*records, sampleRecord()).value();
            ASSERT_TRUE(claim);
            std::optional<Result<void>> noted;
            // The steps of a payment that ends in a challenge: the request is noted, its answer is
            // read, and the challenge then puts its own deadline in the place of the request's.
            claim->notePayingRequest("700001", acquiring::payingWindow(Seconds(40)),
                                     [&](const Result<void>& each) { noted = each; });
            ASSERT_TRUE(waitUntil([&] { return noted.has_value(); }));
            // Sets the challenge's start 35 seconds after the request, so a moment wrongly taken
            // from the challenge would differ from the one that was kept.
            time.advance(Seconds(35));
            claim->notePayingAnswerRead("700001");
            claim->noteChallengeBegan("700001", acquiring::challengeLife(Seconds(40)));
            // The two notes before this are given no callback. The test waits through `whenOpened`
            // before it takes the claim's record and lets the file go.
            bool isWritten = false;
            records->whenOpened([&] { isWritten = true; });
            ASSERT_TRUE(waitUntil([&] { return isWritten; }));
            written = claim->record();
        }
        // Makes sure that the record has a request's moment in the first place: without one, the
        // comparison after the remaking would pass on two empty fields.
        ASSERT_TRUE(written.payingDeadline && written.payingDeadline->requestSinceBoot);
        if (isSpoilt)
            overwrite(path, 0, QByteArray(100, '\xA5'));
        else
            ASSERT_NO_FATAL_FAILURE(plantViews(path, 2000));

        const ConsoleMessages console;
        EXPECT_EQ(awaitFind(*PaymentRecords::open(path), orderKey).value(), written);
        EXPECT_EQ(console.linesWith("a new one is made").size(), 1) << console.lines().join('\n').toStdString();
    }
}

// Opened off the main thread, the file is made anew there, but what the opening found is told on the main thread,
// before the first use of the file hears its answer, once and as an opening at once tells it; whoever waits for the
// opening hears of its end on a later turn, after those lines, and nothing waits after that.
TEST_F(PaymentRecordsFileTest, AFileOpenedInTheBackgroundTellsWhatItFoundOnTheMainThreadAtItsFirstUse)
{
    std::vector<PaymentRecord> written;
    {
        const auto records = PaymentRecords::open(path);
        written = writeOpenedPayments(*records, 3);
    }
    // Both rounds use the same file. The first leaves it remade with its three records, so views
    // are planted again for the second.
    for (const bool isWaitedFor : {false, true}) {
        SCOPED_TRACE(isWaitedFor ? "waited for" : "used at once");
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 2000));
        const ConsoleMessages console;
        const auto records = PaymentRecords::openInBackground(path);
        std::optional<QStringList> heardAtTheEnd;
        // Keeps a copy of the console lines at the moment of the call, which shows later that the
        // opening's findings had been told by then.
        records->whenOpened([&] { heardAtTheEnd = console.lines(); });
        EXPECT_FALSE(heardAtTheEnd) << "called before the opening had ended";
        if (!isWaitedFor) {
            // The opening has made the file anew; the main queue, which would hear of its end, has not run since.
            for (int tries = 0; schemaOf(path) != ourSchema && tries < 60'000; ++tries)
                QThread::msleep(1);
            // The file is already remade, yet nothing has been told: this thread has only slept
            // and has not run its event loop.
            EXPECT_EQ(console.lines(), QStringList());
            // Each read is asked while the opening has yet to be heard of, and follows it.
            std::vector<std::optional<Result<std::optional<PaymentRecord>>>> found(written.size());
            // Sized before the reads are asked for, because the callbacks write into these places
            // later and by index.
            std::vector<QStringList> heardByTheAnswer(written.size());
            for (std::size_t each = 0; each < written.size(); ++each) {
                // `each` is captured by value, since the callback runs after the loop has moved
                // on. The rest is captured by reference and outlives the wait below.
                records->findWhenTheFileAllows(written[each].orderKey, [&, each](const auto& record) {
                    found[each] = record;
                    heardByTheAnswer[each] = console.lines();
                });
            }
            EXPECT_EQ(console.lines(), QStringList()) << "told inside the call that used the file";
            EXPECT_FALSE(heardAtTheEnd) << "called inside the call that used the file";
            ASSERT_TRUE(waitUntil(
                [&] { return std::ranges::all_of(found, [](const auto& each) { return each.has_value(); }); }));
            for (std::size_t each = 0; each < written.size(); ++each) {
                EXPECT_EQ(found[each]->value(), written[each]);
                // Exactly one line had been told by the time of each answer: the findings come
                // before the first answer and are not repeated for the later ones.
                EXPECT_EQ(heardByTheAnswer[each].size(), 1) << "the read was answered before the opening was told";
            }
        }
        ASSERT_TRUE(waitUntil([&] { return heardAtTheEnd.has_value(); }));
        ASSERT_EQ(console.lines().size(), 1) << console.lines().join('\n').toStdString();
        EXPECT_TRUE(console.lines()[0].contains("2000 objects") && console.lines()[0].contains("with the 3 records"))
            << console.lines()[0].toStdString();
        EXPECT_EQ(*heardAtTheEnd, console.lines());

        // Once the opening is over, the function is called within `whenOpened` itself, so the flag
        // is checked with no wait between.
        bool isCalledAtOnce = false;
        records->whenOpened([&] { isCalledAtOnce = true; });
        EXPECT_TRUE(isCalledAtOnce);
        const auto claim = awaitClaim(*records, sampleRecord("partner\n9")).value();
        ASSERT_TRUE(claim);
        // Erases the extra order again, so the next round finds three records once more, as its
        // console line is expected to say.
        claim->settleUnpaid();
        EXPECT_EQ(schemaOf(path), ourSchema);
    }
}

// One that goes while its file is still being opened waits for that, and leaves the file whole, or as it was where the
// opening had not begun.
TEST_F(PaymentRecordsFileTest, RecordsThatGoWhileTheirFileIsOpenedInTheBackgroundLeaveItWhole)
{
    std::vector<PaymentRecord> written;
    {
        const auto records = PaymentRecords::open(path);
        written = writeOpenedPayments(*records, 3);
    }
    // Twice as many views as in the other tests, which gives the opening more to do while its
    // records are let go.
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 4000));
    // The returned records are dropped at the end of this statement, when the opening in the
    // background may be running or may not have begun.
    static_cast<void>(PaymentRecords::openInBackground(path));

    const auto records = PaymentRecords::open(path);
    for (const PaymentRecord& each : written)
        EXPECT_EQ(awaitFind(*records, each.orderKey).value(), each);
    // Holds in either case: a file left as it was is put right by the second opening, and one
    // already remade stays as it is.
    EXPECT_EQ(schemaOf(path), ourSchema);
}

// A table of another form under the records' name holds records that this release cannot trust to read back: they are
// carried into a table of its own.
TEST_F(PaymentRecordsFileTest, ATableOfRecordsNotOfOurMakingIsReplacedWithItsRecords)
{
    {
        const auto database = store::Database::open(path).value();
        // Differs from this release's table by a `note` column with a default, and lacks columns
        // such as `settledBootId` and `maskedPan`.
        ASSERT_TRUE(database->execute(
            "CREATE TABLE payments (orderKey TEXT PRIMARY KEY, customer BLOB NOT NULL, appId TEXT NOT NULL, paymentId "
            "TEXT, terminalKey TEXT NOT NULL, publicKey TEXT NOT NULL, paymentKind TEXT NOT NULL, payingDeadline "
            "INTEGER, payingBootId TEXT, payingBootDeadline INTEGER, settledAt INTEGER, note TEXT DEFAULT 'x')"));
        ASSERT_TRUE(database->execute("INSERT INTO payments (orderKey, customer, appId, paymentId, terminalKey, "
                                      "publicKey, paymentKind) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                      {orderKey, QByteArray("owner"), QString("order-1"), QString("700001"),
                                       QString("terminal"), QString("key"), QString("savedCard")}));
        // The number says that the file is of the present format, so only a look at the table's
        // form can show that it is not.
        ASSERT_TRUE(database->execute(QString("PRAGMA user_version = %1").arg(PaymentRecords::formatVersion)));
    }
    const ConsoleMessages console;
    const auto records = PaymentRecords::open(path);
    auto expected = sampleRecord();
    expected.paymentId = "700001";
    EXPECT_EQ(awaitFind(*records, orderKey).value(), expected);
    EXPECT_EQ(asideFiles(), QStringList()) << "The old file holds no record that the new one lacks";
    EXPECT_EQ(console.lines().size(), 1);
}

} // namespace
} // namespace parvelo::test
