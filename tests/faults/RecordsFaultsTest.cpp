#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Theme/L10n.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/store/Database.h"
#include "platform/store/Directories.h"
#include "platform/store/KeyLock.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "tests/faults/FaultFixture.h"
#include "tests/faults/HostProcess.h"
#include "tests/records/PlantedObjects.h"
#include "tests/records/SampleRecord.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ReaderView.h"
#include "tests/support/Sight.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/records/AwaitRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <gmock/gmock.h>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>

namespace parvelo::test {
namespace {

using enum ParveloPaymentCoordinatorResult;
using namespace std::chrono_literals;
using ::testing::IsEmpty;

QString recordsFolder()
{
    return store::applicationSupportDirectory();
}

/// The folder in which the records' own folder is made.
QString folderAboveRecords()
{
    return QFileInfo(recordsFolder()).absolutePath();
}

QString recordsFile()
{
    return QDir(recordsFolder()).filePath("payment-records.sqlite");
}

constexpr QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

/// A small disk over the records' folder, filled up but for what the file already holds unless it is to be filled
/// later.
class FullDisk {
public:
    enum class Filling { now, later };

    explicit FullDisk(Filling filling = Filling::now)
        : m_disk(recordsFolder(), "1m")
    {
        if (!m_disk.isMounted())
            return;
        {
            const auto made = PaymentRecords::open(recordsFile());
        }
        if (filling == Filling::now)
            fill();
    }

    [[nodiscard]] bool isMounted() const { return m_disk.isMounted(); }
    /// Takes whatever room is left.
    void fill() const { std::ignore = m_disk.fill(); }
    void makeRoom() const { m_disk.makeRoom(); }

private:
    SmallDisk m_disk;
};

/// How the records file is spoilt before the host's second process pays.
struct Spoiling {
    std::string name;
    /// A pattern of what the console line of a payment that did not start says after the file's path; none if the
    /// file is mended by the SDK and the payment goes on.
    QString cause;
    /// What the customer is shown then.
    Screen shown = Screen::somethingWrong;
};

const std::vector<Spoiling> spoilings{
    {"ReadOnlyFile", "attempt to write a readonly database"},
    // Nothing in the file's place can hold a record, so none stands in the way, and the claim fails with its cause.
    {"EmptyReadOnlyFile", "attempt to write a readonly database"},
    // Nor can the file's log, or the file, be made in a folder that may not be written, however often it is tried.
    {"ReadOnlyFolder", "attempt to write a readonly database", Screen::deviceCannotPay},
    {"ReadOnlyFolderWithoutTheFile", "unable to open database file", Screen::deviceCannotPay},
    // No retry can change that: this device cannot pay until someone takes it away.
    {"PipeInItsPlace", "payment-records.sqlite is not a regular file", Screen::deviceCannotPay},
    {"FolderInItsPlace", "payment-records.sqlite is not a regular file", Screen::deviceCannotPay},
    {"ReadOnlyFolderInItsPlace", "payment-records.sqlite is not a regular file", Screen::deviceCannotPay},
    // Nor can the file's folder be made in one above it that may not be written.
    {"ReadOnlyFolderAboveItsFolder", "unable to open database file", Screen::deviceCannotPay},
    // SQLite tells a full disk as such, or as the failure to grow the index of its log.
    {"FullDisk", "database or disk is full|disk I/O error"},
    {"Corrupt", {}},
    {"LaterVersion", "the file is of format version \\d+, which a later release writes"},
};

void setFormatVersion(int version)
{
    const auto database = store::Database::open(recordsFile());
    ASSERT_TRUE(database);
    ASSERT_TRUE((*database)->execute(QString("PRAGMA user_version = %1").arg(version)));
}

/// The host's app runs in a process of its own, which is killed once its Charge has taken the money, or ends at the
/// error screen of a payment that did not start; the same order is then started again in this one.
class SecondProcessTest : public FaultFixture {
protected:
    void SetUp() override
    {
        prepare(routes::savedCard);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        sandbox.setSwitch("acquiring", "notification", "late");
    }

    void TearDown() override
    {
        mendTheFile();
        FaultFixture::TearDown();
    }

    /// SQLite gives its log and index the main file's permissions.
    static void mendTheFile()
    {
        QFile::setPermissions(folderAboveRecords(), privateFolder);
        QFile::setPermissions(recordsFolder(), privateFolder);
        for (const QString suffix : {"", "-wal", "-shm"})
            QFile::setPermissions(recordsFile() + suffix, QFile::ReadOwner | QFile::WriteOwner);
    }

    /// Lets this process's clock run past the paying deadline that the other process noted on the machine's clock,
    /// which is never further than the paying window: this process's manual clock started where the machine's stood.
    void passTheNotedDeadline()
    {
        const auto record = awaitFind(*PaymentRecords::open(recordsFile()), paymentRecordOrderKey(configuration));
        ASSERT_TRUE(record && *record && (*record)->payingDeadline && (*record)->payingDeadline->bootTime);
        const BootTime noted = *(*record)->payingDeadline->bootTime;
        const BootTime now = time.clock().bootTime();
        ASSERT_EQ(noted.bootId, now.bootId);
        ASSERT_LE(noted.sinceBoot - now.sinceBoot, PaymentRecord::longestWait);
        time.advance(noted.sinceBoot - now.sinceBoot + std::chrono::milliseconds(1));
    }

    /// Starts the other process's purchase, and kills it once its Charge has reached the acquirer and been acted on.
    std::unique_ptr<HostProcess> payInAnotherProcessAndKillIt()
    {
        sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .drop = Drop::afterHandling, .held = true});
        auto other = HostProcess::buying(sandbox, configuration.customer.phone.value());
        EXPECT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", "/Charge").empty() || !other->isRunning(); },
                              std::chrono::minutes(3)));
        other->kill();
        sandbox.release("acquiring");
        EXPECT_TRUE(waitForQuietNetwork());
        return other;
    }
};

class SpoiltRecordsTest : public SecondProcessTest, public ::testing::WithParamInterface<Spoiling> {};

TEST_P(SpoiltRecordsTest, APaymentStartsOnlyWithItsRecordInTheFileAndTheOrderIsChargedOnce)
{
    const QString& name = QString::fromStdString(GetParam().name);
    std::optional<FullDisk> disk;
    QDir().mkpath(recordsFolder());
    if (name == "FullDisk") {
        disk.emplace();
        ASSERT_TRUE(disk->isMounted())
            << "A full disk is a small tmpfs over the records' folder, which needs root to mount";
    } else if (name == "EmptyReadOnlyFile") {
        QFile file(recordsFile());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
    } else if (name == "PipeInItsPlace") {
        ASSERT_EQ(mkfifo(QFile::encodeName(recordsFile()).constData(), 0600), 0);
    } else if (name == "FolderInItsPlace" || name == "ReadOnlyFolderInItsPlace") {
        ASSERT_TRUE(QDir().mkpath(recordsFile()));
        if (name == "ReadOnlyFolderInItsPlace") {
            ASSERT_TRUE(QFile::setPermissions(recordsFile(), QFile::ReadOwner | QFile::ExeOwner));
        }
    } else if (name == "ReadOnlyFolderAboveItsFolder") {
        ASSERT_TRUE(QDir(recordsFolder()).removeRecursively());
        ASSERT_TRUE(QFile::setPermissions(folderAboveRecords(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (name != "ReadOnlyFolderWithoutTheFile") {
        const auto made = PaymentRecords::open(recordsFile());
    }
    if (name == "ReadOnlyFile" || name == "EmptyReadOnlyFile") {
        ASSERT_TRUE(QFile::setPermissions(recordsFile(), QFile::ReadOwner));
    } else if (name == "ReadOnlyFolder" || name == "ReadOnlyFolderWithoutTheFile") {
        ASSERT_TRUE(QFile::setPermissions(recordsFolder(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (name == "Corrupt") {
        QFile file(recordsFile());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QByteArray(8192, '\xA5'));
    } else if (name == "LaterVersion") {
        ASSERT_NO_FATAL_FAILURE(setFormatVersion(PaymentRecords::formatVersion + 1));
    }

    const auto other = payInAnotherProcessAndKillIt();
    const QStringList lines = other->consoleLinesWith(recordsFile());
    if (GetParam().cause.isEmpty()) {
        EXPECT_EQ(charges(), 1) << "The other process did not pay";
        EXPECT_EQ(lines.filter("new one is made").size(), 1) << lines.join('\n').toStdString();
        payTheSameOrder();
        return;
    }
    EXPECT_EQ(charges(), 0);
    EXPECT_EQ(other->result(), "failure");
    ASSERT_EQ(lines.size(), 1) << other->consoleLinesWith("").join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QRegularExpression(GetParam().cause))) << lines[0].toStdString();

    // Still spoilt, the file lets this process pay no more than the other.
    startPurchase();
    buyer.goOnUntil([&] { return buyer.errorCount() > 0 || screenOf(host) == GetParam().shown || !results.empty(); });
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 0U);
    EXPECT_EQ(screenOf(host), GetParam().shown);
    host.saveScreen("faults-records-" + name);
    buyer.leave();
    EXPECT_EQ(waitForResult(), failure);
    expectNoScreenLeft();

    mendTheFile();
    if (disk)
        disk->makeRoom();
    if (name == "PipeInItsPlace") {
        ASSERT_TRUE(QFile::remove(recordsFile()));
    } else if (name == "FolderInItsPlace" || name == "ReadOnlyFolderInItsPlace") {
        ASSERT_TRUE(QDir(recordsFile()).removeRecursively());
    }
    if (name == "LaterVersion") {
        ASSERT_NO_FATAL_FAILURE(setFormatVersion(PaymentRecords::formatVersion));
    }
    payTheSameOrder();
}

INSTANTIATE_TEST_SUITE_P(Records, SpoiltRecordsTest, ::testing::ValuesIn(spoilings),
                         [](const auto& each) { return each.param.name; });

/// Bytes of the records file spoilt once the other process's record is in it.
struct FileDamage {
    std::string name;
    qint64 offset;
    qint64 length;
};

// SQLite's pages are 4 KiB: the first holds the header, the second the records' table and the third its index.
const std::vector<FileDamage> fileDamages{
    {"Header", 0, 100},
    {"IndexPage", 2 * 4096, 4096},
};

class DamagedRecordsTest : public SecondProcessTest, public ::testing::WithParamInterface<FileDamage> {};

// The other process's Charge has taken the money; its record, written into the file from the log, is in a file that
// SQLite cannot open once the header is spoilt, or cannot read whole once a page is.
TEST_P(DamagedRecordsTest, AChargeWhoseRecordsFileIsThenDamagedIsFoundAndNotPaidAgain)
{
    const auto other = payInAnotherProcessAndKillIt();
    ASSERT_EQ(charges(), 1);
    {
        const auto checkpointed = store::Database::open(recordsFile());
        ASSERT_TRUE(checkpointed);
    }
    ASSERT_FALSE(QFile::exists(recordsFile() + "-wal"));
    QFile file(recordsFile());
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    ASSERT_GE(file.size(), GetParam().offset + GetParam().length);
    ASSERT_TRUE(file.seek(GetParam().offset));
    file.write(QByteArray(GetParam().length, '\xA5'));
    file.close();

    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecordsTest, ::testing::ValuesIn(fileDamages),
                         [](const auto& each) { return each.param.name; });

// The other process's Charge has taken the money; then the file's header is spoilt on a full disk, so that the file can
// be neither read nor replaced by one of what can still be read from it. Each look-up of a purchase meets it so: the
// console says each thing once for that state of the file, and again only once the state has changed: the disk has
// room again, and then the file is spoilt anew.
TEST_F(SecondProcessTest, AFileThatCanBeNeitherReadNorReplacedIsToldOfOnceForEachOfItsStates)
{
    const FullDisk disk(FullDisk::Filling::later);
    ASSERT_TRUE(disk.isMounted()) << "A full disk is a small tmpfs over the records' folder, which needs root to mount";
    const auto other = payInAnotherProcessAndKillIt();
    ASSERT_EQ(charges(), 1);
    // A copy of the file with its log taken in and its header spoilt takes its place, and then the disk fills up.
    const auto spoilOnAFullDisk = [&] {
        const QString copy = recordsFile() + ".copy";
        {
            const auto checkpointed = store::Database::open(recordsFile());
            ASSERT_TRUE(checkpointed);
            ASSERT_TRUE((*checkpointed)->execute("VACUUM INTO '" + copy + "'"));
        }
        QFile file(copy);
        ASSERT_TRUE(file.open(QFile::ReadWrite));
        file.write(QByteArray(100, '\xA5'));
        file.close();
        disk.fill();
        // Over the file, which QFile would not replace.
        ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(recordsFile()).constData()), 0);
    };
    // What is said of the file itself; the end of each purchase names it too, once.
    const auto ofTheFile = [](QStringList lines) {
        lines.removeIf([](const QString& line) { return line.contains("is left pending"); });
        return lines;
    };
    const auto expectEachTroubleOnce = [](const QStringList& lines) {
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter("cannot be read whole").size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter("record cannot be read").size(), 1) << lines.join('\n').toStdString();
    };
    const auto leaveUnchecked = [&](bool isNew) {
        const ConsoleMessages console;
        startPurchase();
        buyer.goOnTo(Screen::paymentsUnchecked);
        buyer.leave();
        EXPECT_EQ(waitForResult(), pending);
        expectNoScreenLeft();
        const QStringList lines = ofTheFile(console.linesWith(recordsFile()));
        if (isNew) {
            expectEachTroubleOnce(lines);
        } else {
            EXPECT_EQ(lines, QStringList()) << lines.join('\n').toStdString();
        }
        EXPECT_EQ(console.linesWith("is left pending").size(), 1);
    };
    ASSERT_NO_FATAL_FAILURE(spoilOnAFullDisk());

    // A whole opening of the SDK, in a process of its own.
    const auto opening = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(opening->waitForEnd());
    EXPECT_EQ(opening->result(), "pending");
    expectEachTroubleOnce(ofTheFile(opening->consoleLinesWith(recordsFile())));
    EXPECT_EQ(opening->consoleLinesWith("is left pending").size(), 1);

    // Two purchases in this one: the second has nothing new to say of the file.
    leaveUnchecked(true);
    leaveUnchecked(false);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    disk.makeRoom();
    {
        const ConsoleMessages console;
        payTheSameOrder();
        const QStringList lines = ofTheFile(console.linesWith(recordsFile()));
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains("new one is made with the 1 records")) << lines[0].toStdString();
    }
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    // The new file spoilt as the old one was is a new state, told again, at the look-ups of an order not yet paid.
    ASSERT_NO_FATAL_FAILURE(spoilOnAFullDisk());
    configuration.order.id = "order-2077";
    leaveUnchecked(true);
    leaveUnchecked(false);
    EXPECT_EQ(charges(), 1);
}

/// How a records file that holds the record of a payment that took the money is kept from being read.
struct Unreadable {
    std::string name;
    /// The folder is closed to its owner, rather than the file.
    bool isFolder;
};

const std::vector<Unreadable> unreadables{{"File", false}, {"Folder", true}};

class UnreadableRecordsTest : public SecondProcessTest, public ::testing::WithParamInterface<Unreadable> {};

// The file may hold a payment that took the money: no start pays, and none says that a result is on its way, only
// that the earlier payments cannot be checked. Once the file can be read, the payment found is reported.
TEST_P(UnreadableRecordsTest, AStartTellsThatEarlierPaymentsCannotBeCheckedAndPaysNothing)
{
    const auto payer = payInAnotherProcessAndKillIt();
    ASSERT_EQ(charges(), 1);
    ASSERT_TRUE(QFile::setPermissions(GetParam().isFolder ? recordsFolder() : recordsFile(), {}));

    const auto other = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(other->waitForEnd());
    EXPECT_EQ(other->result(), "pending") << other->consoleLinesWith("").join('\n').toStdString();

    const ConsoleMessages console;
    startPurchase();
    buyer.goOnTo(Screen::paymentsUnchecked);
    host.saveScreen("faults-records-unreadable-" + QString::fromStdString(GetParam().name));
    buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    expectNoScreenLeft();
    for (const QStringList& lines :
         {other->consoleLinesWith("is left pending"), console.linesWith("is left pending")}) {
        ASSERT_EQ(lines.size(), 1) << console.lines().join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains("its record cannot be read: " + recordsFile())) << lines[0].toStdString();
    }
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(charges(), 1);

    mendTheFile();
    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Records, UnreadableRecordsTest, ::testing::ValuesIn(unreadables),
                         [](const auto& each) { return each.param.name; });

TEST_F(SecondProcessTest, AnIdThatCannotBeNotedWhileAnotherProcessWritesTheFileSendsNothingThatPays)
{
    sandbox.script("acquiring", {.method = "POST", .path = "/Init", .held = true});
    auto other = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", "/Init").empty(); }, std::chrono::minutes(3)));
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("acquiring");
        ASSERT_TRUE(other->waitForEnd());
    }
    EXPECT_EQ(other->result(), "failure");
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 0U);
    EXPECT_EQ(charges(), 0);
    // The settling's, which waits as long for the file and leaves the record for the next start, and then the error
    // screen's, which follows it and tells of the note.
    const QStringList lines = other->consoleLinesWith(recordsFile());
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("could not be settled, so the next start of its order asks the acquirer about it "
                                  "again"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("database is locked")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QString("for longer than the %1 s that a payment's note waits")
                                      .arg(PaymentRecords::longestWaitForTheFile.count())))
        << lines[1].toStdString();
    // The opened payment is named, so that the merchant can tell it from the one that pays the order.
    const QStringList opened = sandbox.state("acquiring")["payments"].toObject().keys();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(lines[1].contains("the acquirer opened the payment " + opened[0] + ", which was never paid"))
        << lines[1].toStdString();

    payTheSameOrder();
}

// Another process writes the records file for longer than SQLite's own short wait, as a remaking of it may, just as
// the acquirer has opened the payment: the note of its id waits for the file off the main thread, which goes on
// turning, sends nothing that pays meanwhile, and the payment goes on once the file is free.
TEST_F(SecondProcessTest, AnIdNotedWhileAnotherProcessWritesTheFileAWhileWaitsForItAndThePaymentGoesOn)
{
    sandbox.script("acquiring", {.method = "POST", .path = "/Init", .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", "/Init").empty(); });
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("acquiring");
        QElapsedTimer sinceLastTurn;
        sinceLastTurn.start();
        qint64 longestTurn = 0;
        static_cast<void>(waitUntil(
            [&] {
                longestTurn = std::max(longestTurn, sinceLastTurn.restart());
                return false;
            },
            4 * PaymentRecords::busyTimeout));
        EXPECT_LT(longestTurn, PaymentRecords::busyTimeout.count()) << "The main thread waited for the file";
        EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 0U);
        EXPECT_EQ(buyer.errorCount(), 0);
    }
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

// Another process holds the records file's write lock as the schedule opens and reads the order's record, as the
// customer taps, and as the tap's look reads the record again: those reads are made off the main thread, which goes on
// turning under the schedule and its look, nothing is told as if the record could not be read, nothing is sent before
// the claim is in the file, and the purchase pays once the file is free.
TEST_F(SecondProcessTest, TheLooksWhileAnotherProcessWritesTheFileKeepTheWindowTurningAndThePurchaseGoesOn)
{
    QDir().mkpath(recordsFolder());
    {
        const auto made = PaymentRecords::open(recordsFile());
    }
    sandbox.script("backend", {.method = "POST", .path = "/create", .held = true});
    {
        const auto holder = HostProcess::holding(recordsFile());
        startPurchase();
        buyer.goOnUntil([&] { return !sandbox.requests("backend", "/create").empty(); });
        EXPECT_EQ(buyer.errorCount(), 0);
        EXPECT_TRUE(results.empty()) << "The purchase ended while the file was held";
        sandbox.release("backend");
        // The tap's look, and the claim that follows it: the schedule's own first turn, which builds its screen,
        // comes before the tap and is not counted.
        auto lastTurn = std::chrono::steady_clock::now();
        std::chrono::milliseconds longestTurn{0};
        static_cast<void>(waitUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                longestTurn =
                    std::max(longestTurn, std::chrono::duration_cast<std::chrono::milliseconds>(now - lastTurn));
                lastTurn = now;
                return false;
            },
            4 * PaymentRecords::busyTimeout));
        EXPECT_LT(longestTurn, PaymentRecords::busyTimeout) << "The main thread waited for the file";
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U) << "Init went without its record";
        EXPECT_EQ(buyer.errorCount(), 0);
        EXPECT_TRUE(results.empty()) << "The purchase ended while the file was held";
    }
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

/// Turns the main loop for that long, and tells how often it turned.
int mainLoopTurnsWithin(std::chrono::milliseconds span)
{
    int turns = 0;
    static_cast<void>(waitUntil(
        [&] {
            ++turns;
            return false;
        },
        span));
    return turns;
}

// Another process holds the records file's write lock as the payment step, once the backend has let the payment go
// on, writes the claim that must be in the file before Init: the claim waits for the file off the main thread, which
// goes on turning under the payment's progress, sends nothing meanwhile, and the payment goes on once the file is free.
TEST_F(SecondProcessTest, AClaimWhileAnotherProcessWritesTheFileWaitsForItOffTheMainThreadAndThePaymentGoesOn)
{
    QDir().mkpath(recordsFolder());
    {
        const auto made = PaymentRecords::open(recordsFile());
    }
    sandbox.script("backend", {.method = "POST", .path = "/resume", .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("backend", "/resume").empty(); });
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("backend");
        // Longer than SQLite's own wait, after which a claim on the main thread refused the payment.
        EXPECT_GT(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout), 1) << "The main thread waited for the file";
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U) << "Init went without its record";
        EXPECT_EQ(buyer.errorCount(), 0);
        EXPECT_EQ(screenOf(host), Screen::paymentProgress);
        EXPECT_TRUE(results.empty());
    }
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// Another program has planted views in the records file, which the purchase's opening of it drops, while another
// process of the application writes to the file, for longer than SQLite's own short wait, as the purchase starts and
// again as its claim is written: the claim waits for the file off the main thread, as it does where the file needs no
// mending, sends nothing meanwhile, and the payment goes on once the file is free, rather than the customer meeting an
// error screen.
TEST_F(SecondProcessTest, AClaimOnAFileWithPlantedViewsWhileAnotherProcessWritesItWaitsForItAndThePaymentGoesOn)
{
    QDir().mkpath(recordsFolder());
    {
        const auto made = PaymentRecords::open(recordsFile());
    }
    ASSERT_NO_FATAL_FAILURE(plantViews(recordsFile(), 3));
    sandbox.script("backend", {.method = "POST", .path = "/resume", .held = true});
    {
        const auto holder = HostProcess::holding(recordsFile());
        startPurchase();
        EXPECT_GT(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout), 1) << "The main thread waited for the file";
    }
    buyer.goOnUntil([&] { return !sandbox.requests("backend", "/resume").empty(); });
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("backend");
        EXPECT_GT(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout), 1) << "The main thread waited for the file";
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U) << "Init went without its record";
        EXPECT_EQ(buyer.errorCount(), 0);
        EXPECT_EQ(screenOf(host), Screen::paymentProgress);
        EXPECT_TRUE(results.empty());
    }
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// The other process that pays is killed while its claim waits for the file that a third one holds: nothing was sent,
// nothing of the claim is left to stand in the way, and the order is paid once.
TEST_F(SecondProcessTest, AProcessKilledWhileItsClaimWaitsForTheFileLeavesTheOrderToBePaidOnce)
{
    QDir().mkpath(recordsFolder());
    {
        const auto made = PaymentRecords::open(recordsFile());
    }
    sandbox.script("backend", {.method = "POST", .path = "/resume", .held = true});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("backend", "/resume").empty(); }, std::chrono::minutes(3)));
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("backend");
        static_cast<void>(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout));
        ASSERT_TRUE(payer->isRunning()) << "The claim did not wait for the file: " << payer->result().toStdString();
        payer->kill();
    }
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U);
    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// The host destroys the coordinator while the claim waits for the file that another process holds: the claim that
// comes once the file is free sends nothing and leaves no record, and the order is paid once.
TEST_F(SecondProcessTest, APurchaseDestroyedWhileItsClaimWaitsForTheFileSendsNothing)
{
    QDir().mkpath(recordsFolder());
    const auto records = PaymentRecords::open(recordsFile());
    sandbox.script("backend", {.method = "POST", .path = "/resume", .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("backend", "/resume").empty(); });
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("backend");
        static_cast<void>(mainLoopTurnsWithin(2 * PaymentRecords::busyTimeout));
        coordinator.reset();
    }
    const QString orderKey = paymentRecordOrderKey(configuration);
    EXPECT_TRUE(waitUntil([&] {
        const auto found = awaitFind(*records, orderKey);
        const auto lock = store::KeyLock::tryLock(recordsFile() + "-claims", orderKey.toUtf8());
        return found && !*found && lock && *lock;
    })) << "The claim's record or its lock stayed";
    EXPECT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U);
    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// A payment's note waits off the main thread for a records file whose write lock another process holds, and the
// payment is settled meanwhile, as its purchase hears how it ended: the settling follows the note there rather than
// make the main thread wait for it, and is told once it is in the file, after the note, once the other process has let
// go.
TEST_F(SecondProcessTest, ASettlingWhileANoteWaitsForTheFileFollowsItOffTheMainThread)
{
    QDir().mkpath(recordsFolder());
    const auto records = PaymentRecords::open(recordsFile());
    const auto claim = awaitClaim(*records, sample_record::sampleRecord()).value();
    ASSERT_TRUE(claim);
    QStringList heard;
    {
        const auto holder = HostProcess::holding(recordsFile());
        claim->notePaymentOpened("700001", [&](const Result<void>& noted) {
            heard << (noted ? "noted" : "not noted: " + noted.error().localizedDescription());
        });
        claim->settle([&] { heard << "settled"; });
        EXPECT_EQ(heard, QStringList()) << "The settling waited for the note";
        EXPECT_GT(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout), 1);
        EXPECT_EQ(heard, QStringList());
    }
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{"noted", "settled"}));
    const auto mark = awaitFind(*PaymentRecords::open(recordsFile()), sample_record::orderKey).value();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->paymentId, "700001");
    EXPECT_TRUE(mark->settledAt) << "The record was not kept as the order's settled mark";
}

// Another process makes the records file anew, and keeps its turn at opening, closing and replacing the file for the
// few steps that take, while a look here reads the order's record, with nothing written ahead of it: the file that
// this process has open is no longer the one at the path, and the read waits off the main thread for that turn to open
// the new one. Whoever waits for the look hears that it waits, as behind a write or for a busy file, so that the
// screen says what for; once the other process has let go, the look finds the record in the new file.
TEST_F(SecondProcessTest, ALookWhileAnotherProcessMakesTheFileAnewSaysThatItWaits)
{
    QDir().mkpath(recordsFolder());
    const auto records = PaymentRecords::open(recordsFile());
    ASSERT_TRUE(sample_record::openedPayment(*records));
    const QString& orderKey = sample_record::orderKey;
    using Look = std::function<void(QStringList & heard)>;
    const std::pair<QString, Look> looks[] = {
        {"find",
         [&](QStringList& heard) {
             records->findWhenTheFileAllows(
                 orderKey,
                 [&](const Result<std::optional<PaymentRecord>>& found) {
                     heard << (found && *found ? "found " + (*found)->paymentId.value_or("") : "not found");
                 },
                 [&] { heard << "waits"; });
         }},
        {"takeOver",
         [&](QStringList& heard) {
             records->takeOverWhenTheFileAllows(
                 orderKey,
                 [&](Result<PaymentRecords::Takeover> taken) {
                     heard << (taken && taken->claim ? "found " + taken->claim->record().paymentId.value_or("")
                                                     : "not found");
                 },
                 [&] { heard << "waits"; });
         }},
    };
    for (const auto& [name, look] : looks) {
        SCOPED_TRACE(name.toStdString());
        QStringList heard;
        {
            const auto remaker = HostProcess::remaking(recordsFile());
            look(heard);
            EXPECT_GT(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout), 1) << "The main thread waited";
            EXPECT_EQ(heard, QStringList{"waits"}) << "The look did not say that it waits";
        }
        ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; })) << heard.join(", ").toStdString();
        EXPECT_EQ(heard, (QStringList{"waits", "found 700001"}));
    }
}

// The same as the customer taps «Оплатить» again, back from the saved-card sheet on the schedule of the order that it
// has created: the tap's look, which reads the record at once, waits for the other process's turn at the file, and
// meanwhile the schedule says what for over its spinning pay button, to the eye and to a reader, and sends nothing;
// once the other process has let go, the purchase pays once.
TEST_F(SecondProcessTest, ATapWhileAnotherProcessMakesTheFileAnewSaysThatItChecksTheEarlierPayment)
{
    startPurchase();
    customer.acceptSchedule();
    ASSERT_TRUE(passTimeUntil([&] { return host.find("payWithSavedCardButton") != nullptr; }));
    finishAnimations();
    host.press(Qt::Key_Escape);
    customer.waitForText(L10n::textPaymentDate());
    // Past the pause in which a button just shown takes no tap.
    time.advance(1s);
    finishAnimations();
    {
        const auto remaker = HostProcess::remaking(recordsFile());
        host.click("schedulePay");
        // On the real clock: the manual one waits for the queues, where the look waits for the other process.
        const auto isSaid = [&] {
            const auto* note = host.find<ui::Label>("scheduleNote");
            return note && note->isVisible() && note->text() == L10n::checkingEarlierPayment();
        };
        ASSERT_TRUE(waitUntil(isSaid)) << host.texts().join('\n').toStdString();
        host.saveFrame("faults-tap-while-another-process-makes-the-file-anew");
        EXPECT_FALSE(host.find<ui::Button>("schedulePay")->isEnabled());
        const std::vector<ReaderNode> nodes = readerView(host.widget());
        EXPECT_TRUE(std::ranges::any_of(nodes, [](const ReaderNode& node) {
            return node.role == QAccessible::Notification && node.name == L10n::checkingEarlierPayment();
        })) << describe(nodes).toStdString();
        EXPECT_TRUE(std::ranges::any_of(nodes, [](const ReaderNode& node) {
            return node.role == QAccessible::Button && node.description == L10n::checkingEarlierPayment();
        })) << describe(nodes).toStdString();
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U);
        EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 0U);
    }
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

/// The last screen of the customer's way to the order, which the flow leaves on show over the schedule, and what they
/// do on it that leads to the look at the order's earlier payment.
struct LeftScreen {
    std::string name;
    Route route;
    /// Up to that last step.
    std::function<void(Customer&)> reach;
    std::function<void(Customer&)> finish;
    /// What the payment step shows first.
    QString arrival;
};

const std::vector<LeftScreen> leftScreens{
    {"SmsCode", routes::signIn,
     [](Customer& customer) {
         customer.enterPhone(phones::scored);
         customer.submitPhone();
         customer.enterSmsCode();
     },
     [](Customer& customer) { customer.confirmCode(); }, "payWithSavedCardButton"},
    {"ScoringForm", Route{.phone = phones::newCustomer, .isSignedIn = false},
     [](Customer& customer) {
         customer.signIn(phones::newCustomer);
         customer.enterPersonalData();
     },
     [](Customer& customer) { customer.submitScoringForm(); }, "payWithSavedCardButton"},
};

class LeftScreenTest : public FaultFixture, public ::testing::WithParamInterface<LeftScreen> {
protected:
    void SetUp() override
    {
        configuration.customer.phone = GetParam().route.phone;
        prepare(GetParam().route);
    }
};

// The customer signs in by SMS, or sends the form of a new customer, while another process makes the records file
// anew: the look at the order's earlier payment that follows waits for that process's turn at the file where the
// customer is. The screen left on show with its spinner says what for, to the eye and to a reader, and stays until the
// payment step has covered it: no frame between them shows the schedule below, which would only flash up for the wait.
TEST_P(LeftScreenTest, ALookThatWaitsForTheRecordsFileSaysSoOnTheScreenLeftOnShow)
{
    startPurchase();
    customer.waitForText(L10n::textPaymentDate());
    const QPointer<QWidget> schedule = host.topViewController()->view();
    customer.acceptSchedule();
    GetParam().reach(customer);
    // Up to the schedule's reload that follows, whose answer sets the moment at which it goes on to the payment.
    const std::size_t reloads = sandbox.requests("backend", "/userinfo").size();
    sandbox.script("backend", {.path = "/userinfo", .held = true});
    GetParam().finish(customer);
    ASSERT_TRUE(waitUntil([&] {
        time.advance(5ms);
        return sandbox.requests("backend", "/userinfo").size() > reloads;
    }));
    sandbox.release("backend");
    ASSERT_TRUE(waitForQuietNetwork());
    runMainLoop();
    const QPointer<QWidget> left = host.topViewController()->view();
    ASSERT_FALSE(isInSight(schedule)) << "the schedule lies below the screen left on show";

    // The step of the clock that starts the look waits for the queues, and so for the look, which waits for the other
    // process: the screen is looked at meanwhile from the main queue, which that step runs as it waits, and which a
    // thread hands a look now and then.
    bool isSaid = false;
    std::vector<ReaderNode> nodes;
    const auto glimpse = [&] {
        const auto* caption = host.findText(L10n::checkingEarlierPayment());
        if (isSaid || !left || !caption || !left->isAncestorOf(caption) || !caption->isVisible())
            return;
        isSaid = true;
        nodes = readerView(host.widget());
        host.saveFrame(QString("faults-look-waits-for-the-records-on-%1").arg(QString::fromStdString(GetParam().name)));
    };
    {
        std::atomic<bool> isWatched = true;
        std::thread watcher([&] {
            while (isWatched) {
                DispatchQueue::main().async(glimpse);
                std::this_thread::sleep_for(20ms);
            }
        });
        {
            // Lets go by itself, since nothing here runs until the look has ended.
            const auto remaker = HostProcess::remaking(recordsFile(), 6 * PaymentRecords::busyTimeout);
            time.advance(400ms);
        }
        isWatched = false;
        watcher.join();
        runMainLoop();
    }
    ASSERT_TRUE(left) << "the screen left on show went before the payment step covered it";
    EXPECT_TRUE(isSaid) << "the screen left on show did not say what the look waited for";
    EXPECT_TRUE(std::ranges::any_of(nodes, [](const ReaderNode& node) {
        return node.role == QAccessible::Notification && node.name == L10n::checkingEarlierPayment();
    })) << describe(nodes).toStdString();
    EXPECT_THAT(framesShowing(schedule, isInSight, GetParam().arrival,
                              QString("faults-left-%1-to-payment").arg(QString::fromStdString(GetParam().name))),
                IsEmpty());

    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(Records, LeftScreenTest, ::testing::ValuesIn(leftScreens),
                         [](const auto& each) { return each.param.name; });

/// A paying request whose answer comes while another process holds the records file's write lock, and what the
/// customer sees once the file is free.
struct AnswerWhileHeld {
    std::string name;
    Route route;
    QString path;
    Screen screen;
};

const std::vector<AnswerWhileHeld> answersWhileHeld{
    {"Paid", routes::savedCard, "/Charge", Screen::paid},
    {"Declined", routes::secondCard, "/FinishAuthorize", Screen::paymentFailed},
    {"BankPageClosed", routes::challenge, "/FinishAuthorize", Screen::challenge},
};

class AnswerWhileHeldTest : public SecondProcessTest, public ::testing::WithParamInterface<AnswerWhileHeld> {
protected:
    void SetUp() override
    {
        prepare(GetParam().route);
        sandbox.setSwitch("sso", "skipSmsStep", true);
        sandbox.setSwitch("acquiring", "notification", "late");
    }
};

// What the payment writes once the paying request's answer has come (that it was read, that the bank's page began,
// how the payment ended) waits for the file off the main thread, which goes on turning under the payment's progress:
// the customer and the host hear of a payment's end only once it is written, and the record then tells it.
TEST_P(AnswerWhileHeldTest, WhatThePaymentWritesOfItsAnswerWaitsForTheFileOffTheMainThread)
{
    const AnswerWhileHeld& answer = GetParam();
    sandbox.script("acquiring", {.method = "POST", .path = answer.path, .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", answer.path).empty(); });
    const QString orderKey = paymentRecordOrderKey(configuration);
    const QDateTime released = time.now();
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("acquiring");
        EXPECT_GT(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout), 10) << "The main thread waited for the file";
        EXPECT_EQ(buyer.errorCount(), 0);
        EXPECT_TRUE(results.empty());
        if (answer.screen != Screen::challenge) {
            EXPECT_EQ(screenOf(host), Screen::paymentProgress) << "The payment's end was told before it was written";
        }
        // The bank's page opens while the note of it waits. On the real clock: the test's clock moves only once every
        // queue is idle, as this one is not until the file is free.
        if (answer.screen == Screen::challenge) {
            EXPECT_TRUE(waitUntil([&] { return screenOf(host) == Screen::challenge; }));
        }
    }
    const auto recordNow = [&] { return awaitFind(*PaymentRecords::open(recordsFile()), orderKey).value(); };
    switch (answer.screen) {
    case Screen::paid: {
        buyer.goOnTo(Screen::paid);
        const auto mark = recordNow();
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->paymentId);
        EXPECT_TRUE(mark->settledAt) << "The paid payment was not kept as the order's settled mark";
        buy();
        EXPECT_EQ(waitForResult(), success);
        break;
    }
    case Screen::paymentFailed:
        buyer.goOnTo(Screen::paymentFailed);
        EXPECT_EQ(recordNow(), std::nullopt) << "The declined payment's record stays, to be asked about again";
        buy();
        EXPECT_EQ(waitForResult(), success);
        break;
    default:
        EXPECT_TRUE(waitUntil([&] {
            const auto record = recordNow();
            return record && record->payingDeadline
                   && record->payingDeadline->wallTime > released.addSecs(acquiring::challengeTimeout.count());
        })) << "The record does not keep the challenge's life";
        buyer.leave();
        EXPECT_EQ(waitForResult(), pending);
        EXPECT_FALSE(recordNow()->settledAt);
        break;
    }
    expectNoScreenLeft();
    if (answer.screen != Screen::challenge)
        expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerWhileHeldTest, ::testing::ValuesIn(answersWhileHeld),
                         [](const auto& info) { return info.param.name; });

// The other process that pays is killed while the end of its payment waits for the file that a third one holds: the
// record stays, is asked about at the next start, which finds the payment taken, and the order is charged once.
TEST_F(SecondProcessTest, AProcessKilledWhileItsPaymentsEndWaitsForTheFileLeavesItChargedOnce)
{
    QDir().mkpath(recordsFolder());
    sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .held = true});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", "/Charge").empty(); }, std::chrono::minutes(3)));
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("acquiring");
        static_cast<void>(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout));
        ASSERT_TRUE(payer->isRunning()) << "The end did not wait for the file: " << payer->result().toStdString();
        payer->kill();
    }
    const auto record = awaitFind(*PaymentRecords::open(recordsFile()), paymentRecordOrderKey(configuration)).value();
    ASSERT_TRUE(record && record->paymentId) << "The record of the charged payment was lost";
    EXPECT_FALSE(record->settledAt);
    startTheSameOrderAndExpectOneCharge();
}

// The record of a payment whose id could not be noted stays in the file while the file is still busy as it goes: it
// tells of nothing sent, so the retry on the error screen pays at once.
TEST_F(SecondProcessTest, AnIdThatCouldNotBeNotedLeavesTheOrderToBePaidAgainInTheSameProcess)
{
    sandbox.script("acquiring", {.method = "POST", .path = "/Init", .held = true});
    startPurchase();
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", "/Init").empty(); });
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("acquiring");
        buyer.goOnUntil([&] { return buyer.errorCount() > 0 || !results.empty(); });
    }
    ASSERT_TRUE(results.empty());
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 0U);

    // The error screen's retry pays, rather than ending as if a payment of the order were under way.
    buyer.goOnUntil([&] { return !sandbox.requests("acquiring", "/Charge").empty() || !results.empty(); });
    ASSERT_TRUE(results.empty()) << "The retry ended with the result " << static_cast<int>(results.front());
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
}

TEST_F(SecondProcessTest, TwoProcessesPayingOneOrderAtOnceChargeItOnce)
{
    sandbox.script("acquiring", {.method = "POST", .path = "/Init", .held = true});
    auto first = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", "/Init").empty(); }, std::chrono::minutes(3)));

    auto second = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(second->waitForEnd());
    EXPECT_EQ(second->result(), "pending");
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);

    sandbox.release("acquiring");
    ASSERT_TRUE(first->waitForEnd());
    EXPECT_EQ(first->result(), "success");
    EXPECT_TRUE(waitForQuietNetwork());
    expectOneChargeOnceTheBackendHears();
}

/// Where the customer of a start of the order waits while a newer start in another process pays it.
struct WaitingScreen {
    std::string name;
    /// The card screen, with the card typed in; otherwise the saved-card sheet.
    bool isCardScreen = false;
};

class NewerStartTest : public SecondProcessTest, public ::testing::WithParamInterface<WaitingScreen> {};

// The customer of a start of the order waits on the saved-card sheet or on the card screen, where nothing of the order
// is held, while another process of the application starts the same order anew and pays it: that start is never told
// that the order is being paid in another window. The first customer's press, made once it has, sends nothing that
// pays, and leaves the newer start's record of the payment as it was: one Init and one charge.
TEST_P(NewerStartTest, IsNeverRefusedWhileTheFirstWaitsOnItsCustomerAndTheOrderIsChargedOnce)
{
    startPurchase();
    customer.acceptSchedule();
    customer.waitForPaymentStep();
    if (GetParam().isCardScreen) {
        customer.openCardField();
        customer.enterCard(cards::approved);
    }

    const auto newer = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(newer->waitForEnd());
    EXPECT_EQ(newer->result(), "success") << newer->consoleLinesWith("ParveloSDK").join('\n').toStdString();
    ASSERT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    const auto paid = awaitFind(*PaymentRecords::open(recordsFile()), paymentRecordOrderKey(configuration));
    ASSERT_TRUE(paid && *paid && (*paid)->settledAt);

    if (GetParam().isCardScreen)
        customer.submitCard();
    else
        customer.tap("payWithSavedCardButton");
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(awaitFind(*PaymentRecords::open(recordsFile()), paymentRecordOrderKey(configuration)), paid);
    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(Records, NewerStartTest,
                         ::testing::Values(WaitingScreen{"SavedCardSheet"}, WaitingScreen{"CardScreen", true}),
                         [](const auto& info) { return info.param.name; });

// Three processes start one order at once, and reach its payment step while a fourth holds the records file: the one
// that holds the order waits for the file to write its claim, the others give way to it or find the order paid, and
// the order is charged once.
TEST_F(SecondProcessTest, ThreeProcessesPayingOneOrderWhileTheFileIsHeldChargeItOnce)
{
    QDir().mkpath(recordsFolder());
    {
        const auto made = PaymentRecords::open(recordsFile());
    }
    sandbox.script("backend", {.method = "POST", .path = "/resume", .held = true, .times = 3});
    std::vector<std::unique_ptr<HostProcess>> payers;
    for (int each = 0; each < 3; ++each)
        payers.push_back(HostProcess::buying(sandbox, configuration.customer.phone.value()));
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("backend", "/resume").empty(); }, std::chrono::minutes(3)));
    // One that meets the order held by another at its schedule waits there for that one's end, and so may never reach
    // its payment step while the first is held.
    static_cast<void>(waitUntil(
        [&] {
            const auto ended = std::ranges::count_if(payers, [](const auto& payer) { return !payer->isRunning(); });
            return sandbox.requests("backend", "/resume").size() + std::size_t(ended) == payers.size();
        },
        std::chrono::seconds(20)));
    {
        const auto holder = HostProcess::holding(recordsFile());
        sandbox.release("backend");
        static_cast<void>(mainLoopTurnsWithin(4 * PaymentRecords::busyTimeout));
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 0U) << "Init went without its record";
    }
    QStringList results;
    for (const auto& payer : payers) {
        ASSERT_TRUE(payer->waitForEnd());
        results << payer->result();
    }
    // Those that gave way end pending, or, having waited for the order's end, find it paid.
    EXPECT_EQ(results.filter(QRegularExpression("^(success|pending)$")), results);
    EXPECT_GE(results.count("success"), 1) << results.join(' ').toStdString();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_TRUE(waitForQuietNetwork());
    expectOneChargeOnceTheBackendHears();
}

// The machine's two customers start one order id at once, the second while the first one's payment step asks for the
// order, before anything is paid: the second one's application takes the order and pays it, and the first customer,
// whose application gave way, finds the order's payment taken on this machine and is not charged.
TEST_F(SecondProcessTest, TwoCustomersStartingOneOrderAtOnceAreChargedOnceAndTheFirstIsToldWhy)
{
    sandbox.setSwitch("backend", "profile", "scored");
    sandbox.call("backend", "save_card", {{"phone", otherPhone}, {"number", cards::approved}});
    sandbox.script("backend", {.method = "POST", .path = "/resume", .held = true});
    auto first = HostProcess::buying(sandbox, configuration.customer.phone.value(), "faults-two-customers-first");
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("backend", "/resume").empty(); }, std::chrono::minutes(3)));

    auto second = HostProcess::buying(sandbox, otherPhone, "faults-two-customers-second");
    ASSERT_TRUE(second->waitForEnd());
    sandbox.release("backend");
    ASSERT_TRUE(first->waitForEnd());

    EXPECT_EQ(second->result(), "success");
    EXPECT_EQ(first->result(), "pending");
    const QStringList pending = first->consoleLinesWith("is left pending");
    ASSERT_EQ(pending.size(), 1) << first->consoleLinesWith("").join('\n').toStdString();
    EXPECT_TRUE(pending[0].contains("another customer of this app has paid the order")) << pending[0].toStdString();
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(orderStages(), (QStringList{"canceled", "paid"}));
    EXPECT_EQ(sandbox.refusals(), QStringList{});
}

// The backend gives the second customer an application of their own while the first one's is still being filled in,
// and the first one's gives way; the second customer's payment then takes the money. The first customer's form, once
// sent, finds their application cancelled: they are not charged for the order again.
TEST_F(FaultFixture, AnOrderThatAnotherCustomerOfTheMachinePaidMeanwhileIsNotChargedAgain)
{
    prepare(routes::scoring);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    sandbox.call("backend", "save_card", {{"phone", phones::scored}, {"number", cards::approved}});
    startPurchase();
    buyer.goOnTo(Screen::scoringForm);

    const auto other = HostProcess::buying(sandbox, phones::scored);
    ASSERT_TRUE(other->waitForEnd());
    ASSERT_EQ(other->result(), "success");
    ASSERT_EQ(charges(), 1);

    buyer.goOnTo(Screen::cancelled);
    host.saveScreen("faults-another-customers-order");
    buy();
    EXPECT_EQ(soundResult(), failure);
    EXPECT_EQ(orderStages(), (QStringList{"canceled", "paid"}));
    EXPECT_EQ(charges(), 1);
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// Another program has filled the records file with views, whose schema SQLite takes long to read: the purchase opens
// the file off the main thread while the schedule waits, makes it anew of its records, and pays once.
TEST_F(FaultFixture, APurchaseOverARecordsFileOfManyPlantedViewsPaysOnceAndLeavesTheFileOurs)
{
    prepare(routes::savedCard);
    sandbox.setSwitch("sso", "skipSmsStep", true);
    sandbox.setSwitch("acquiring", "notification", "late");
    QDir().mkpath(recordsFolder());
    {
        const auto made = PaymentRecords::open(recordsFile());
    }
    ASSERT_NO_FATAL_FAILURE(plantViews(recordsFile(), 16'000));
    const ConsoleMessages console;

    payTheSameOrder();
    EXPECT_EQ(schemaOf(recordsFile()), ourSchema);
    const QStringList lines = console.linesWith(recordsFile());
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("16000 objects") && lines[0].contains("new one is made")) << lines[0].toStdString();
}

/// How many times the records file is made anew while another process writes to it.
constexpr int remakings = 20;
/// How long a purchase of another process goes on between two remakings of the file.
constexpr std::chrono::milliseconds remakingPause{100};

/// Plants views into the records file, as another program may, and has it made anew of its records at once. So few
/// that the planting holds the file for less than a write of the records waits for it, and more than are dropped in
/// place.
void plantAndRemake(const QString& path, int remaking)
{
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 300, QString("planted%1_").arg(remaking)));
    const auto remade = PaymentRecords::open(path);
}

// Another program plants views into the records file again and again, and each time this process makes the file anew,
// while a second process of the application records one payment after another in it: every payment that the writer
// was told is recorded is in the file at the path, whenever its note landed.
TEST(RemadeRecordsFileTest, EveryPaymentThatAnotherProcessWasToldIsRecordedIsInTheFileAtThePath)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("payment-records.sqlite");
    {
        const auto made = PaymentRecords::open(path);
    }
    const auto writer = HostProcess::writing(path);
    ASSERT_TRUE(writer->waitForLine("written 0", 30s));
    for (int remaking = 0; remaking < remakings; ++remaking)
        ASSERT_NO_FATAL_FAILURE(plantAndRemake(path, remaking));
    const auto [written, refusals] = writer->stopWriting();

    const std::vector<store::SqlRow> rows =
        store::Database::open(path).value()->query("SELECT orderKey, paymentId FROM payments").value();
    std::map<QString, QString> recorded;
    for (const store::SqlRow& row : rows) {
        const auto* id = std::get_if<QString>(&row.at(1));
        recorded[std::get<QString>(row.at(0))] = id ? *id : QString();
    }
    QStringList lost;
    for (const int number : written) {
        if (recorded[QString("writer\n%1").arg(number)] != QString::number(number))
            lost << QString::number(number);
    }
    std::cout << "records lost: " << lost.size() << " of " << written.size() << " written (" << refusals.size()
              << " refused), over " << remakings << " remakings" << std::endl;
    EXPECT_GT(written.size(), 1U) << "The writer did not write while the file was made anew";
    EXPECT_EQ(lost, QStringList()) << lost.size() << " of " << written.size();
    // Every file made anew held all the records of the one that it replaced, which goes.
    EXPECT_EQ(QDir(folder.path()).entryList({"payment-records.sqlite.*"}), QStringList());
}

/// Records three payments opened, with their ids, in the file.
std::vector<PaymentRecord> recordOpenedPayments(const QString& path)
{
    std::vector<PaymentRecord> recorded;
    const auto records = PaymentRecords::open(path);
    for (const QString number : {"1", "2", "3"}) {
        const PaymentRecord record{
            .orderKey = "partner\n" + number,
            .customer = "owner",
            .appId = "order-" + number,
            .terminalKey = "terminal",
            .publicKey = "key",
            .kind = PaymentKind::savedCard,
        };
        const auto claim = awaitClaim(*records, record).value();
        if (!claim || !claim->noteOpened("70000" + number))
            ADD_FAILURE() << "The payment of order " << number.toStdString() << " was not recorded";
        else
            recorded.push_back(claim->record());
    }
    return recorded;
}

/// Every one of the records is in the file at the path, as a start finds it.
void expectRecordsInTheFile(const QString& path, const std::vector<PaymentRecord>& recorded)
{
    const auto records = PaymentRecords::open(path);
    for (const PaymentRecord& each : recorded) {
        const auto found = awaitFind(*records, each.orderKey);
        ASSERT_TRUE(found) << found.error().localizedDescription().toStdString();
        EXPECT_TRUE(*found && **found == each) << each.orderKey.toStdString() << (*found ? " differs" : " has gone");
    }
}

// Another program has planted views into the records file, and a process of the application that makes the file anew
// of its records dies, as a crash or a power cut would, at whichever of its steps leaves no file at the path: every
// payment recorded before is still in the file at the path for the next start, none of them paid again for want of it.
TEST(RemadeRecordsFileTest, AProcessKilledWhileItMakesTheFileAnewLeavesEveryRecordInTheFileAtThePath)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("payment-records.sqlite");
    const std::vector<PaymentRecord> recorded = recordOpenedPayments(path);
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 300));

    const auto remaker = HostProcess::writingKilledWhereThePathHoldsNoFile(path);
    static_cast<void>(remaker->waitForLine("written 0", 30s));
    const bool isKilled = !remaker->isRunning();
    if (!isKilled)
        static_cast<void>(remaker->stopWriting());

    EXPECT_FALSE(isKilled) << "The path held no file at a step of the remaking";
    expectRecordsInTheFile(path, recorded);
}

/// Which file stands at the path, if any.
std::optional<ino_t> fileAt(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_ino;
}

/// The most steps that a process which makes the records file anew takes before its first payment is written.
constexpr int mostRemakingSteps = 200;

// A process of the application that makes the records file anew over planted views dies, as a crash or a power cut
// would, at one step after another (each call of its own that renames, links or removes a file), while another
// process keeps the old file open, and with it a log that holds records which the file alone lacks: wherever it died,
// the path holds a file, never the new one beside the old one's log or index, which an opening would read into it,
// and the next start finds every record there.
TEST(RemadeRecordsFileTest, AProcessKilledAtAnyStepOfItsRemakingLeavesEveryRecordForTheNextStart)
{
    int step = 1;
    for (bool isKilled = true; isKilled && step <= mostRemakingSteps; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const QTemporaryDir folder;
        const QString path = folder.filePath("payment-records.sqlite");
        auto keeper = store::Database::open(path).value();
        const std::vector<PaymentRecord> recorded = recordOpenedPayments(path);
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 300));
        const auto old = [&](const QString& suffix) { return fileAt(path + suffix); };
        const auto oldFile = old("");
        const auto oldLog = old("-wal");
        const auto oldIndex = old("-shm");
        ASSERT_TRUE(oldFile && oldLog && oldIndex);
        ASSERT_GT(QFileInfo(path + "-wal").size(), 0);

        const auto remaker = HostProcess::writingKilledAtStep(path, step);
        static_cast<void>(remaker->waitForLine("written 0", 30s));
        isKilled = !remaker->isRunning();
        remaker->kill();

        const auto file = fileAt(path);
        ASSERT_TRUE(file) << "The path held no file";
        if (*file != *oldFile) {
            EXPECT_NE(fileAt(path + "-wal"), oldLog) << "The new file lay beside the old one's log";
            EXPECT_NE(fileAt(path + "-shm"), oldIndex) << "The new file lay beside the old one's index";
        }
        keeper.reset();
        ASSERT_NO_FATAL_FAILURE(expectRecordsInTheFile(path, recorded));
    }
    EXPECT_LE(step, mostRemakingSteps) << "The remaking never ended";
    std::cout << "killed at each of " << step - 2 << " steps" << std::endl;
}

// Two other processes of the application record one payment after another, while this one's purchases, each over a
// file with views planted anew, claim their orders as a third process holds the file's write lock for longer than the
// short wait: each claim waits for the file, which it or a writer mends, a look of yet another opening meanwhile is
// answered before the claim, and every record that a writer was told is written is in the file at the path. The views
// are few enough to be dropped in place: a file made anew between their planting and the hold would leave the holder
// with the file put aside.
TEST(RemadeRecordsFileTest, ClaimsThatMendTheFileWhileOtherProcessesWriteItLoseNoRecord)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("payment-records.sqlite");
    {
        const auto made = PaymentRecords::open(path);
    }
    // The second writer starts on orders that the first has recorded, and writes only where it overtakes it: it may
    // mostly be refused them.
    std::vector<std::unique_ptr<HostProcess>> writers;
    writers.push_back(HostProcess::writing(path));
    ASSERT_TRUE(writers.front()->waitForLine("written 0", 30s));
    writers.push_back(HostProcess::writing(path));
    constexpr int purchases = 8;
    for (int purchase = 0; purchase < purchases; ++purchase) {
        SCOPED_TRACE(purchase);
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 3, QString("planted%1_").arg(purchase)));
        std::optional<Result<std::shared_ptr<PaymentClaim>>> claimed;
        std::optional<Result<std::optional<PaymentRecord>>> found;
        PaymentRecord record = sample_record::sampleRecord();
        record.orderKey = QString("purchase\n%1").arg(purchase);
        {
            const auto holder = HostProcess::holding(path);
            const auto records = PaymentRecords::openInBackground(path);
            records->claimWhenTheFileAllows(record, [&](const auto& each) { claimed = each; });
            EXPECT_FALSE(waitUntil([&] { return claimed.has_value(); }, 2 * PaymentRecords::busyTimeout));
            const auto other = PaymentRecords::openInBackground(path);
            other->findWhenTheFileAllows(record.orderKey, [&](const auto& each) { found = each; });
            EXPECT_TRUE(waitUntil([&] { return found.has_value(); }, 4 * PaymentRecords::busyTimeout));
            EXPECT_FALSE(claimed);
            EXPECT_TRUE(found && *found) << (found && !*found ? found->error().localizedDescription().toStdString()
                                                              : "");
        }
        ASSERT_TRUE(waitUntil([&] { return claimed.has_value(); }));
        EXPECT_TRUE(*claimed && **claimed)
            << (*claimed ? "held" : claimed->error().localizedDescription().toStdString());
    }
    std::vector<HostProcess::Writings> writings;
    for (auto& writer : writers)
        writings.push_back(writer->stopWriting());
    const std::vector<store::SqlRow> rows =
        store::Database::open(path).value()->query("SELECT orderKey, paymentId FROM payments").value();
    std::map<QString, QString> recorded;
    for (const store::SqlRow& row : rows) {
        const auto* id = std::get_if<QString>(&row.at(1));
        recorded[std::get<QString>(row.at(0))] = id ? *id : QString();
    }
    for (int purchase = 0; purchase < purchases; ++purchase)
        EXPECT_TRUE(recorded.contains(QString("purchase\n%1").arg(purchase))) << purchase;
    std::size_t allWritten = 0;
    for (const auto& [written, refusals] : writings) {
        allWritten += written.size();
        QStringList lost;
        for (const int number : written) {
            if (recorded[QString("writer\n%1").arg(number)] != QString::number(number))
                lost << QString::number(number);
        }
        std::cout << "records lost: " << lost.size() << " of " << written.size() << " written (" << refusals.size()
                  << " refused)" << std::endl;
        EXPECT_EQ(lost, QStringList());
    }
    EXPECT_GT(allWritten, std::size_t(purchases)) << "The writers did not write while the file was mended";
    EXPECT_EQ(schemaOf(path), ourSchema);
    EXPECT_EQ(QDir(folder.path()).entryList({"payment-records.sqlite.*"}), QStringList());
}

// Another program plants views into the records file again and again, and each time a process of the application
// starts, makes the file anew of its records and dies, as a crash or a power cut would, at a moment that no step of
// its own chooses, while a second process records one payment after another: every payment that the writer was told
// is recorded is in the file at the path, wherever the remaking was cut short.
TEST(RemadeRecordsFileTest, RemakingsKilledAtAnyMomentWhileAnotherProcessWritesLoseNoRecord)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("payment-records.sqlite");
    {
        const auto made = PaymentRecords::open(path);
    }
    const auto writer = HostProcess::writing(path);
    ASSERT_TRUE(writer->waitForLine("written 0", 30s));
    // A remaker that lives long enough writes orders of the same numbers: those are not the writer's alone to tell of.
    std::set<int> writtenByRemakers;
    int remakersThatWrote = 0;
    constexpr int kills = 40;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 300, QString("planted%1_").arg(kill)));
        const auto remaker = HostProcess::writing(path);
        // From its start, through its opening, into its remaking and past it, in steps of a few milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + (kill * 37) % 400));
        remaker->kill();
        const auto [writtenByRemaker, refusedToRemaker] = remaker->writingsSoFar();
        writtenByRemakers.insert(writtenByRemaker.begin(), writtenByRemaker.end());
        remakersThatWrote += writtenByRemaker.empty() && refusedToRemaker.isEmpty() ? 0 : 1;
    }
    const auto [written, refusals] = writer->stopWriting();
    // The next start makes the file ours again, of every record that stands.
    {
        const auto opened = PaymentRecords::open(path);
    }

    const std::vector<store::SqlRow> rows =
        store::Database::open(path).value()->query("SELECT orderKey, paymentId FROM payments").value();
    std::map<QString, QString> recorded;
    for (const store::SqlRow& row : rows) {
        const auto* id = std::get_if<QString>(&row.at(1));
        recorded[std::get<QString>(row.at(0))] = id ? *id : QString();
    }
    QStringList lost;
    for (const int number : written) {
        if (!writtenByRemakers.contains(number)
            && recorded[QString("writer\n%1").arg(number)] != QString::number(number))
            lost << QString::number(number);
    }
    std::cout << "records lost: " << lost.size() << " of " << written.size() << " written (" << refusals.size()
              << " refused), over " << kills << " killed remakings, " << remakersThatWrote
              << " of them past their remaking; " << QDir(folder.path()).entryList({"payment-records.sqlite.*"}).size()
              << " files put aside" << std::endl;
    EXPECT_GT(written.size(), std::size_t(kills)) << "The writer did not write while the file was made anew";
    EXPECT_EQ(lost, QStringList()) << lost.size() << " of " << written.size();
    EXPECT_EQ(schemaOf(path), ourSchema);
}

/// The files beside the records file, other than its own log and index, that hold no record which the file at the path
/// lacks: a copy of records all of which it holds, or a file that holds none.
QStringList needlessFilesBeside(const QString& path)
{
    const std::vector<store::SqlRow> rows =
        store::Database::open(path).value()->query("SELECT orderKey, paymentId FROM payments").value();
    std::map<QString, QString> recorded;
    for (const store::SqlRow& row : rows) {
        const auto* id = std::get_if<QString>(&row.at(1));
        recorded[std::get<QString>(row.at(0))] = id ? *id : QString();
    }
    const QFileInfo file(path);
    QStringList needless;
    for (const QString& name : file.dir().entryList({file.fileName() + ".*"}, QDir::Files)) {
        if (name.endsWith("-wal") || name.endsWith("-shm"))
            continue;
        const auto other = store::Database::open(file.dir().filePath(name));
        const auto copied = other ? (*other)->query("SELECT orderKey, paymentId FROM payments")
                                  : Result<std::vector<store::SqlRow>>(std::unexpected(other.error()));
        const bool holdsMore = copied && std::ranges::any_of(*copied, [&](const store::SqlRow& row) {
                                   const auto* id = std::get_if<QString>(&row.at(1));
                                   const auto found = recorded.find(std::get<QString>(row.at(0)));
                                   return found == recorded.end() || found->second != (id ? *id : QString());
                               });
        if (!holdsMore)
            needless << name;
    }
    return needless;
}

// A process that makes the records file anew over planted views dies, as a crash or a power cut would, at one of the
// first steps of its remaking, which leaves a file of its own beside the path; another program plants views again, and
// the next start makes the file anew: beside the file at the path stays only what holds a record that it lacks, so that
// crashes do not pile up copies of the records in the customer's folder.
TEST(RemadeRecordsFileTest, AMakingAnewAfterOneThatWasKilledKeepsBesideTheFileOnlyWhatHoldsMore)
{
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const QTemporaryDir folder;
        const QString path = folder.filePath("payment-records.sqlite");
        const std::vector<PaymentRecord> recorded = recordOpenedPayments(path);
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 300));
        {
            const auto remaker = HostProcess::writingKilledAtStep(path, step);
            static_cast<void>(remaker->waitForLine("written 0", 30s));
            EXPECT_FALSE(remaker->isRunning()) << "The remaking took fewer steps";
        }
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 300, "plantedAgain"));
        {
            const auto started = PaymentRecords::open(path);
        }
        ASSERT_EQ(schemaOf(path), ourSchema);
        ASSERT_NO_FATAL_FAILURE(expectRecordsInTheFile(path, recorded));
        EXPECT_EQ(needlessFilesBeside(path), QStringList());
    }
}

// As above, but the remaking dies at a moment that no step of its own chooses: while it writes its new file, killed as
// soon as that file shows beside the path (again, should the remaking have ended first), and then made anew once more.
TEST(RemadeRecordsFileTest, AMakingAnewAfterOneKilledAtAnyMomentKeepsBesideTheFileOnlyWhatHoldsMore)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("payment-records.sqlite");
    const std::vector<PaymentRecord> recorded = recordOpenedPayments(path);
    bool isLeft = false;
    for (int kill = 0; kill < 40 && !isLeft; ++kill) {
        ASSERT_NO_FATAL_FAILURE(plantViews(path, 300, QString("planted%1_").arg(kill)));
        const auto before = fileAt(path);
        const auto remaker = HostProcess::writing(path);
        // However slow the build, until its new file shows or the path leads to a file made anew.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline && fileAt(path) == before
               && QDir(folder.path()).entryList({"payment-records.sqlite.new-*"}, QDir::Files).isEmpty())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        remaker->kill();
        isLeft = !QDir(folder.path()).entryList({"payment-records.sqlite.*"}).isEmpty();
    }
    ASSERT_TRUE(isLeft) << "No killed remaking left a file beside the path";
    std::cout << "left: " << QDir(folder.path()).entryList({"payment-records.sqlite.*"}).join(' ').toStdString()
              << std::endl;
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 300, "plantedAgain"));
    {
        const auto started = PaymentRecords::open(path);
    }
    ASSERT_EQ(schemaOf(path), ourSchema);
    ASSERT_NO_FATAL_FAILURE(expectRecordsInTheFile(path, recorded));
    EXPECT_EQ(needlessFilesBeside(path), QStringList());
}

// The order's payment is with the bank when its process is killed on the bank's page; another program then plants
// views into the records file, and the next process of the application to open the records, which makes the file anew,
// dies as a crash would at whichever step leaves no file at the path. A start of the order after that still finds the
// payment with the bank, says so, and opens no other payment: once the issuer confirms the first, the order is charged
// once.
TEST_F(SecondProcessTest, AStartAfterAProcessKilledWhileItMadeTheFileAnewFindsThePaymentWithTheBank)
{
    sandbox.script("issuer", {.path = "/v2/challenge", .held = true});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, cards::challengeV2);
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("issuer", "/v2/challenge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    ASSERT_TRUE(payer->isRunning()) << payer->result().toStdString();
    payer->kill();
    sandbox.release("issuer");
    ASSERT_TRUE(waitForQuietNetwork());
    const QStringList payments = sandbox.state("acquiring")["payments"].toObject().keys();
    ASSERT_EQ(payments.size(), 1);
    const QString firstPayment = payments[0];
    ASSERT_NO_FATAL_FAILURE(plantViews(recordsFile(), 300));
    {
        const auto remaker = HostProcess::writingKilledWhereThePathHoldsNoFile(recordsFile());
        static_cast<void>(remaker->waitForLine("written 0", 30s));
        EXPECT_TRUE(remaker->isRunning()) << "The path held no file at a step of the remaking";
        if (remaker->isRunning())
            static_cast<void>(remaker->stopWriting());
    }

    startPurchase();
    buyer.goOnUntil([&] { return screenOf(host) == Screen::withTheBank || !results.empty(); });
    EXPECT_EQ(screenOf(host), Screen::withTheBank);
    if (results.empty())
        buyer.leave();
    EXPECT_EQ(waitForResult(), pending);
    // The issuer then confirms the first payment by a way of its own.
    sandbox.call("acquiring", "settle", {{"payment_id", firstPayment}, {"status", "CONFIRMED"}});
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U) << "A second payment was opened for the order";
    EXPECT_EQ(charges(), 1);
}

/// How the other process's Charge ends before the process is killed: the acquirer never saw it, or answered it with
/// a server error and the process was killed while it looked at the payment's state.
struct UnsettledCharge {
    std::string name;
    std::vector<SandboxScript> scripts;
    QString killedAt;
};

const std::vector<UnsettledCharge> unsettledCharges{
    {"Held", {{.method = "POST", .path = "/Charge", .drop = Drop::beforeHandling, .held = true}}, "/Charge"},
    {"ServerErrorThenLooking",
     {{.method = "POST", .path = "/Charge", .status = 500, .body = "{}"},
      {.method = "POST", .path = "/GetState", .held = true}},
     "/GetState"},
};

class UnsettledChargeTest : public SecondProcessTest, public ::testing::WithParamInterface<UnsettledCharge> {};

// The acquirer still has the payment as opened, and acts on one paying request for it: the restart finishes that
// payment by its id at once, whether or not the killed process's Charge may still arrive.
TEST_P(UnsettledChargeTest, ARestartFinishesTheKilledProcesssPaymentByItsIdAndIsChargedOnce)
{
    for (const SandboxScript& each : GetParam().scripts)
        sandbox.script("acquiring", each);
    auto other = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", GetParam().killedAt).empty(); },
                          std::chrono::minutes(3)));
    other->kill();
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());
    ASSERT_EQ(charges(), 0);

    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Records, UnsettledChargeTest, ::testing::ValuesIn(unsettledCharges),
                         [](const auto& each) { return each.param.name; });

/// The bank's page of either version, on which the other process is killed while the customer reads it.
struct KilledOnTheBankPage {
    std::string name;
    QString card;
    QString page;
    /// What the issuer, by a way of its own, makes of the payment once the process has gone; none leaves it as it was.
    std::optional<QString> settledAs;
    /// This process makes the records file anew over planted views again and again while the other one pays.
    bool isRemadeMeanwhile = false;
};

const std::vector<KilledOnTheBankPage> killedOnTheBankPage{
    {"ConfirmedAfterwards", cards::challengeV2, "/v2/challenge", "CONFIRMED"},
    {"OlderChallengeConfirmedAfterwards", cards::challengeV1, "/v1/challenge", "CONFIRMED"},
    {"Unchanged", cards::challengeV2, "/v2/challenge", std::nullopt},
    {"OlderChallengeUnchanged", cards::challengeV1, "/v1/challenge", std::nullopt},
    {"ConfirmedAfterwardsWithTheFileMadeAnewMeanwhile", cards::challengeV2, "/v2/challenge", "CONFIRMED", true},
    {"UnchangedWithTheFileMadeAnewMeanwhile", cards::challengeV2, "/v2/challenge", std::nullopt, true},
};

class KilledOnTheBankPageTest : public SecondProcessTest, public ::testing::WithParamInterface<KilledOnTheBankPage> {};

// The page that carried the issuer's result has gone with the process, but the result may still reach the acquirer, as
// after a page that the customer closed: the order is not locked for longer than that, nor charged twice.
TEST_P(KilledOnTheBankPageTest, TheSameOrderStartedAgainIsPaidOnceTheResultHasComeOrCanNoLongerCome)
{
    const KilledOnTheBankPage& killed = GetParam();
    if (killed.isRemadeMeanwhile) {
        QDir().mkpath(recordsFolder());
        const auto made = PaymentRecords::open(recordsFile());
    }
    // The bank's page never reaches the killed process's customer, so that no answer of theirs can take the money
    // before this process, which a busy machine may make slow to see that the page was asked for, has killed it.
    sandbox.script("issuer", {.path = killed.page, .held = true});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, {}, killed.card);
    int remakings = 0;
    QElapsedTimer sinceRemaking;
    sinceRemaking.start();
    ASSERT_TRUE(waitUntil(
        [&] {
            // Now and then, as another program would plant its views, rather than as fast as the file can be made.
            if (killed.isRemadeMeanwhile && sinceRemaking.elapsed() >= remakingPause.count()) {
                plantAndRemake(recordsFile(), remakings++);
                sinceRemaking.restart();
            }
            return !sandbox.requests("issuer", killed.page).empty() || !payer->isRunning();
        },
        std::chrono::minutes(3)));
    ASSERT_TRUE(payer->isRunning()) << payer->result().toStdString() << '\n'
                                    << payer->consoleLinesWith("error").join('\n').toStdString();
    EXPECT_TRUE(!killed.isRemadeMeanwhile || remakings > 1) << remakings;
    payer->kill();
    sandbox.release("issuer");
    ASSERT_TRUE(waitForQuietNetwork());
    ASSERT_EQ(charges(), 0);
    const QStringList payments = sandbox.state("acquiring")["payments"].toObject().keys();
    ASSERT_EQ(payments.size(), 1);
    if (killed.settledAs)
        sandbox.call("acquiring", "settle", {{"payment_id", payments[0]}, {"status", *killed.settledAs}});

    // Unchanged, the payment is with the bank for the challenge's life, which the killed process noted as the
    // challenge began: the start says so at once, and opens no payment.
    if (!killed.settledAs) {
        startPurchase();
        buyer.goOnTo(Screen::withTheBank);
        buyer.leave();
        EXPECT_EQ(waitForResult(), pending);
        EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
        // The acquirer ends the challenge at its time-out, and the noted life passes with it.
        sandbox.call("acquiring", "pass_time", {{"seconds", 300.0}});
        ASSERT_NO_FATAL_FAILURE(passTheNotedDeadline());
    }
    startPurchase();
    buyer.goOnTo(Screen::paid);
    buy();
    EXPECT_EQ(waitForResult(), success);
    expectNoScreenLeft();
    expectOneChargeOnceTheBackendHears();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), killed.settledAs ? 1U : 2U);
}

INSTANTIATE_TEST_SUITE_P(Records, KilledOnTheBankPageTest, ::testing::ValuesIn(killedOnTheBankPage),
                         [](const auto& each) { return each.param.name; });

/// A wall clock set wrong, as "+1h" or "-1d", in the process that pays and is killed while its Charge is on its way,
/// or in the one started after it.
struct WrongWallClock {
    std::string name;
    QString payer;
    QString restart;
};

const std::vector<WrongWallClock> wrongWallClocks{
    {"RestartAnHourAhead", {}, "+1h"}, {"RestartADayAhead", {}, "+1d"}, {"RestartAnHourBehind", {}, "-1h"},
    {"PayerAnHourAhead", "+1h", {}},   {"PayerADayAhead", "+1d", {}},   {"PayerAnHourBehind", "-1h", {}},
};

class WrongWallClockTest : public SecondProcessTest, public ::testing::WithParamInterface<WrongWallClock> {};

// The acquirer acts on the first Charge only after the restart has looked at the payment and found it still NEW: the
// restart finishes the same payment, whatever either wall clock says, and the late Charge is answered with its state.
TEST_P(WrongWallClockTest, ARestartWhileTheFirstChargeIsOnItsWayFinishesTheSamePaymentAndTheOrderIsChargedOnce)
{
    sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .held = true, .late = true});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, GetParam().payer);
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", "/Charge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    payer->kill();
    ASSERT_EQ(charges(), 0);

    auto restart = HostProcess::buying(sandbox, configuration.customer.phone.value(), {}, GetParam().restart);
    ASSERT_TRUE(restart->waitForEnd());
    EXPECT_EQ(restart->result(), "success");
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    EXPECT_EQ(charges(), 1);

    // The first Charge reaches the acquirer late, which answers it with the payment's state and takes nothing more.
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").size(), 2U);
    expectOneChargeOnceTheBackendHears();
}

INSTANTIATE_TEST_SUITE_P(Records, WrongWallClockTest, ::testing::ValuesIn(wrongWallClocks),
                         [](const auto& each) { return each.param.name; });

// A process whose wall clock is a day ahead, but whose machine's clock is true, pays another order, which has the file
// drop the settled marks past their time: the marks of the day stay. The backend then shows a marked order as still
// awaiting its payment, as one that has not caught up would, so that only the mark stands between it and a second
// payment: started again on that clock, it is found paid, and is not paid again.
TEST_F(SecondProcessTest, SettledMarksOutliveAProcessWhoseWallClockIsADayAhead)
{
    const QString phone = configuration.customer.phone.value();
    const QStringList markedOrders{"order-1042", "order-1043"};
    const auto markOf = [&](const QString& orderId) -> std::optional<QDateTime> {
        ParveloPaymentConfiguration order = configuration;
        order.order.id = orderId;
        const auto record = awaitFind(*PaymentRecords::open(recordsFile()), paymentRecordOrderKey(order));
        return record && *record ? (*record)->settledAt : std::nullopt;
    };
    for (const QString& orderId : markedOrders) {
        configuration.order.id = orderId;
        startPurchase();
        buyer.goOnTo(Screen::paid);
        buy();
        EXPECT_EQ(waitForResult(), success);
        expectNoScreenLeft();
        ASSERT_TRUE(markOf(orderId)) << orderId.toStdString() << " has no settled mark";
    }
    ASSERT_EQ(charges(), 2);

    const auto another = HostProcess::buying(sandbox, phone, {}, "+1d", {}, "order-2077");
    ASSERT_TRUE(another->waitForEnd());
    EXPECT_EQ(another->result(), "success");
    ASSERT_EQ(charges(), 3);
    // Its own mark, on its wall clock, tells that the clock was a day ahead.
    const auto anotherMark = markOf("order-2077");
    ASSERT_TRUE(anotherMark);
    EXPECT_GT(*anotherMark, QDateTime::currentDateTimeUtc().addSecs(23 * 3600));
    for (const QString& orderId : markedOrders)
        EXPECT_TRUE(markOf(orderId)) << orderId.toStdString() << "'s settled mark was deleted";

    const QJsonObject orders = sandbox.state("backend").value("orders").toObject();
    for (auto each = orders.begin(); each != orders.end(); ++each) {
        if (each.value().toObject().value("partnerOrderId").toString() == markedOrders[0])
            sandbox.call("backend", "set_stage", {{"app_id", each.key()}, {"stage", "payment"}});
    }
    const auto again = HostProcess::buying(sandbox, phone, {}, "+1d", {}, markedOrders[0]);
    ASSERT_TRUE(again->waitForEnd());
    EXPECT_EQ(again->result(), "success") << again->consoleLinesWith("").join('\n').toStdString();
    EXPECT_EQ(charges(), 3) << "the marked order was paid again";
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 3U);
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

// The Charge never reaches the acquirer. A restart whose wall clock is an hour behind the payer's finishes the same
// payment at once: no clock stands between it and the payment.
TEST_F(SecondProcessTest, ARestartWithTheWallClockSetBackFinishesTheSamePaymentAtOnce)
{
    sandbox.script("acquiring", {.method = "POST", .path = "/Charge", .drop = Drop::beforeHandling, .held = true});
    auto payer = HostProcess::buying(sandbox, configuration.customer.phone.value());
    ASSERT_TRUE(waitUntil([&] { return !sandbox.requests("acquiring", "/Charge").empty() || !payer->isRunning(); },
                          std::chrono::minutes(3)));
    payer->kill();
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());

    time.clock().setNow(QDateTime::currentDateTimeUtc().addSecs(-3600));
    host.reopen();
    payTheSameOrder();
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
}

// A card typed into a payment whose answer went with its process is saved as it is after an answer read: the restart
// that finds the money taken reports the card, and the customer's next order is paid with it.
TEST_F(SecondProcessTest, ACardTypedIntoAPaymentSettledAfterARestartIsOfferedNextTime)
{
    const QString phone = configuration.customer.phone.value();
    sandbox.script("acquiring",
                   {.method = "POST", .path = "/FinishAuthorize", .drop = Drop::afterHandling, .held = true});
    auto payer = HostProcess::buying(sandbox, phone, {}, {}, cards::frictionlessV2);
    ASSERT_TRUE(
        waitUntil([&] { return !sandbox.requests("acquiring", "/FinishAuthorize").empty() || !payer->isRunning(); },
                  std::chrono::minutes(3)));
    payer->kill();
    sandbox.release("acquiring");
    ASSERT_TRUE(waitForQuietNetwork());
    ASSERT_EQ(charges(), 1);
    const QJsonArray saved = sandbox.state("acquiring").value("cards").toArray();
    const auto typed = std::ranges::find_if(
        saved, [](const QJsonValue& card) { return card.toObject().value("Pan").toString().endsWith("0038"); });
    ASSERT_NE(typed, saved.end()) << "the acquirer did not save the typed card";

    auto restart = HostProcess::buying(sandbox, phone);
    ASSERT_TRUE(restart->waitForEnd());
    EXPECT_EQ(restart->result(), "success");
    EXPECT_EQ(sandbox.requests("acquiring", "/Init").size(), 1U);
    const QJsonObject report = sandbox.requests("backend", "/fill").back().json();
    EXPECT_TRUE(
        report.value("values").toObject().value("payment").toObject().value("maskedPan").toString().endsWith("0038"))
        << QJsonDocument(report).toJson().toStdString();

    auto next = HostProcess::buying(sandbox, phone, {}, {}, {}, "order-2078");
    ASSERT_TRUE(next->waitForEnd());
    EXPECT_EQ(next->result(), "success");
    ASSERT_EQ(charges(), 2);
    ASSERT_EQ(sandbox.requests("acquiring", "/Charge").size(), 1U);
    EXPECT_EQ(sandbox.requests("acquiring", "/Charge").at(0).json().value("RebillId").toVariant().toString(),
              typed->toObject().value("RebillId").toVariant().toString());
    sandbox.call("acquiring", "deliver_notifications");
    EXPECT_EQ(orderStages(), (QStringList{"paid", "paid"}));
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

} // namespace
} // namespace parvelo::test
