#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Records/RecordsError.h"
#include "platform/store/Directories.h"
#include "platform/store/KeyLock.h"
#include "tests/records/PlantedObjects.h"
#include "tests/records/SampleRecord.h"
#include "tests/records/SettleWritten.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"
#include "tests/support/records/AwaitRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <variant>

namespace parvelo::test {
namespace {

using namespace sample_record;

TEST(PaymentRecordsTest, ARecordOutlivesTheProcessThatWroteItUntilItIsSettled)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    {
        const auto records = PaymentRecords::open(path);
        const auto claim = openedPayment(*records);
        EXPECT_TRUE(records->isUnderWay(orderKey));
        const auto second = awaitClaim(*records, sampleRecord());
        EXPECT_TRUE(second && !*second) << "a second purchase of the process would pay the order again";
    }

    const auto nextProcess = PaymentRecords::open(path);
    const std::optional<PaymentRecord> found = awaitFind(*nextProcess, orderKey).value();
    ASSERT_TRUE(found);
    auto expected = sampleRecord();
    expected.paymentId = "700001";
    expected.payingDeadline = found->payingDeadline;
    EXPECT_EQ(*found, expected);
    ASSERT_TRUE(found->payingDeadline);
    EXPECT_EQ(found->payingDeadline->wallTime, pastDeadline);
    EXPECT_FALSE(nextProcess->isUnderWay(orderKey));
    const auto again = awaitClaim(*nextProcess, sampleRecord());
    EXPECT_TRUE(again && !*again) << "a record that is not settled still holds the order";

    const auto takenOver = awaitTakeover(*nextProcess, orderKey).value();
    ASSERT_TRUE(takenOver.claim);
    EXPECT_EQ(takenOver.claim->record(), *found);
    const auto second = awaitTakeover(*nextProcess, orderKey).value();
    EXPECT_TRUE(second.isHeld && !second.claim);
    settleUnpaidWritten(*takenOver.claim);
    EXPECT_EQ(awaitFind(*PaymentRecords::open(path), orderKey).value(), std::nullopt);
}

// Another connection writes the file for longer than the short wait of a call on the main thread: the note that the
// payment needs waits for it on a background queue, while the main queue goes on turning, and is taken once the file
// is free; the paying request's deadline counts from then.
TEST(PaymentRecordsTest, ANoteThatThePaymentNeedsWaitsForABusyFileOffTheMainThread)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    const auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);
    const auto holding = 3 * PaymentRecords::busyTimeout;
    std::atomic<bool> isHeld = false;
    std::thread other([&] {
        const auto database = store::Database::open(path).value();
        EXPECT_TRUE(database->transaction([&]() -> Result<void> {
            isHeld = true;
            std::this_thread::sleep_for(holding);
            return {};
        }));
    });
    while (!isHeld)
        std::this_thread::yield();
    const QDateTime noteBegan = QDateTime::currentDateTimeUtc();

    std::optional<Result<void>> noted;
    claim->notePayingRequest("700001", Seconds(30), [&](const Result<void>& each) { noted = each; });
    EXPECT_FALSE(noted) << "The note was written on the main thread";
    int turns = 0;
    EXPECT_TRUE(waitUntil([&] {
        ++turns;
        return noted.has_value();
    }));
    other.join();
    ASSERT_TRUE(noted && *noted) << noted->error().localizedDescription().toStdString();
    EXPECT_GT(turns, 10) << "The main queue did not turn while the note waited";
    const auto record = awaitFind(*PaymentRecords::open(path), orderKey).value();
    ASSERT_TRUE(record && record->payingDeadline);
    EXPECT_EQ(record->paymentId, "700001");
    EXPECT_EQ(claim->record().paymentId, "700001");
    EXPECT_GE(record->payingDeadline->wallTime, noteBegan.addMSecs(30'000 + holding.count() / 2))
        << "The deadline was not moved on by the wait";
}

/// Another connection of this process that holds the file's write lock for a while, as another process may.
class BusyFile {
public:
    BusyFile(const QString& path, std::chrono::milliseconds holding)
        : m_holder([this, path, holding] {
            const auto database = store::Database::open(path).value();
            EXPECT_TRUE(database->transaction([&]() -> Result<void> {
                m_isHeld = true;
                std::this_thread::sleep_for(holding);
                return {};
            }));
        })
    {
        while (!m_isHeld)
            std::this_thread::yield();
    }
    ~BusyFile() { m_holder.join(); }
    BusyFile(const BusyFile&) = delete;
    BusyFile& operator=(const BusyFile&) = delete;

private:
    std::atomic<bool> m_isHeld = false;
    std::thread m_holder;
};

// The claim of a payment about to start, and the next payment's under the same hold once the first took nothing, wait
// off the main thread for a file that another connection writes for longer than a call on the main thread waits, each
// in the order asked: a second claim of the order asked meanwhile finds it held by the first.
TEST(PaymentRecordsTest, AClaimAndItsRenewalWaitForABusyFileOffTheMainThreadInTheOrderAsked)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    const auto countTurnsUntil = [](const std::function<bool()>& condition) {
        int turns = 0;
        EXPECT_TRUE(waitUntil([&] {
            ++turns;
            return condition();
        }));
        return turns;
    };
    QStringList heard;
    std::shared_ptr<PaymentClaim> claim;
    {
        const BusyFile busy(path, 3 * PaymentRecords::busyTimeout);
        records->claimWhenTheFileAllows(sampleRecord(), [&](const Result<std::shared_ptr<PaymentClaim>>& claimed) {
            heard << (!claimed ? "refused: " + claimed.error().localizedDescription() : *claimed ? "claimed" : "held");
            claim = claimed.value_or(nullptr);
        });
        records->claimWhenTheFileAllows(sampleRecord(), [&](const Result<std::shared_ptr<PaymentClaim>>& claimed) {
            heard << (!claimed ? "refused: " + claimed.error().localizedDescription() : *claimed ? "claimed" : "held");
        });
        EXPECT_EQ(heard, QStringList()) << "The claim was written on the main thread";
        EXPECT_GT(countTurnsUntil([&] { return heard.size() == 2; }), 10)
            << "The main queue did not turn while the claim waited";
    }
    EXPECT_EQ(heard, (QStringList{"claimed", "held"}));
    ASSERT_TRUE(claim);
    EXPECT_TRUE(records->isUnderWay(orderKey));
    EXPECT_FALSE(store::KeyLock::tryLock(path + "-claims", orderKey.toUtf8()).value()) << "The order is not locked";
    EXPECT_TRUE(awaitFind(*PaymentRecords::open(path), orderKey).value());

    settleUnpaidWritten(*claim);
    ASSERT_EQ(awaitFind(*PaymentRecords::open(path), orderKey).value(), std::nullopt);
    PaymentRecord next = sampleRecord();
    next.appId = "order-2";
    std::optional<Result<void>> renewed;
    {
        const BusyFile busy(path, 3 * PaymentRecords::busyTimeout);
        claim->renewWhenTheFileAllows(next, [&](const Result<void>& each) { renewed = each; });
        EXPECT_FALSE(renewed) << "The renewal was written on the main thread";
        EXPECT_GT(countTurnsUntil([&] { return renewed.has_value(); }), 10);
    }
    ASSERT_TRUE(renewed && *renewed) << renewed->error().localizedDescription().toStdString();
    EXPECT_EQ(claim->record().appId, "order-2");
    const auto record = awaitFind(*PaymentRecords::open(path), orderKey).value();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->appId, "order-2");
}

// A claim that the record of an opened payment stands in the way of, as a start of the order meets after a process
// left it on the bank's page, takes nothing and holds nothing by the time it is told: the look at that payment, which
// follows at once, takes the order over and reads the record.
TEST(PaymentRecordsTest, AClaimThatARecordStandsInTheWayOfLeavesTheOrderToTheLookThatFollows)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    {
        const auto left = PaymentRecords::open(path);
        ASSERT_TRUE(openedPayment(*left));
    }
    const auto records = PaymentRecords::open(path);
    std::optional<PaymentRecords::Takeover> looked;
    bool isTold = false;
    records->claimWhenTheFileAllows(sampleRecord(), [&](const Result<std::shared_ptr<PaymentClaim>>& claimed) {
        isTold = true;
        EXPECT_TRUE(claimed && !*claimed);
        looked = awaitTakeover(*records, orderKey).value();
    });
    ASSERT_TRUE(waitUntil([&] { return isTold; }));
    ASSERT_TRUE(looked);
    EXPECT_FALSE(looked->isHeld) << "The refused claim still held the order";
    ASSERT_TRUE(looked->claim);
    EXPECT_EQ(looked->claim->record().paymentId, "700001");
}

/// Asks, and turns the main loop until the condition holds: the longest turn, the asking's own included.
std::chrono::milliseconds longestTurnOf(const std::function<void()>& ask, const std::function<bool()>& condition)
{
    auto last = std::chrono::steady_clock::now();
    ask();
    std::chrono::milliseconds longest{0};
    EXPECT_TRUE(waitUntil([&] {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
        last = now;
        return condition();
    }));
    return longest;
}

// A look's read of an order's record, and its takeover of the order, asked while a claim of this process still waits
// off the main thread for a file that another connection writes: both follow the claim there rather than have the main
// thread wait for it, say that they wait, and read the record as the claim left it, the takeover finding the order
// held.
TEST(PaymentRecordsTest, AReadAskedWhileAWriteWaitsForABusyFileFollowsItOffTheMainThread)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    QStringList heard;
    std::shared_ptr<PaymentClaim> claim;
    std::optional<Result<std::optional<PaymentRecord>>> found;
    std::optional<Result<PaymentRecords::Takeover>> taken;
    std::chrono::milliseconds longestTurn{};
    {
        const BusyFile busy(path, 3 * PaymentRecords::busyTimeout);
        const auto ask = [&] {
            records->claimWhenTheFileAllows(sampleRecord(), [&](const Result<std::shared_ptr<PaymentClaim>>& claimed) {
                heard << "claimed";
                claim = claimed.value_or(nullptr);
            });
            records->findWhenTheFileAllows(
                orderKey,
                [&](const Result<std::optional<PaymentRecord>>& each) {
                    heard << "found";
                    found = each;
                },
                [&] { heard << "the read waits"; });
            records->takeOverWhenTheFileAllows(orderKey, [&](Result<PaymentRecords::Takeover> each) {
                heard << "taken over";
                taken = std::move(each);
            });
            EXPECT_EQ(heard, QStringList()) << "The file was read on the main thread";
        };
        longestTurn = longestTurnOf(ask, [&] { return heard.size() == 4; });
    }
    EXPECT_LT(longestTurn, PaymentRecords::busyTimeout) << "The main thread waited for the claim";
    EXPECT_EQ(heard, (QStringList{"the read waits", "claimed", "found", "taken over"}));
    ASSERT_TRUE(claim);
    ASSERT_TRUE(found && *found && **found) << "The read did not see the claim's record";
    EXPECT_EQ(***found, sampleRecord());
    ASSERT_TRUE(taken && *taken);
    EXPECT_TRUE((*taken)->isHeld && !(*taken)->claim) << "The takeover did not find the order held by the claim";
}

// Another process makes the records file anew, holding the lock by which processes take turns at replacing it, while
// a look here takes the order over: the file that this process has open is no longer the one at the path, and opening
// the new one waits for that lock off the main thread, which goes on turning. The look then holds the order, with the
// record of the new file, and no other holder can take it.
TEST(PaymentRecordsTest, ATakeoverWhileAnotherProcessMakesTheFileAnewWaitsForItOffTheMainThread)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    for (const QString suffix : {"", "-wal", "-shm"})
        QFile::remove(path + suffix);
    openedPayment(*PaymentRecords::open(path));
    std::optional<Result<PaymentRecords::Takeover>> taken;
    std::chrono::milliseconds longestTurn{};
    {
        std::atomic<bool> isHeld = false;
        std::thread remaking([&] {
            // The key that every process holds for the few steps of opening, closing or replacing the file.
            const auto replacing = store::KeyLock::lock(path + "-claims", "\nthe records file itself").value();
            isHeld = true;
            std::this_thread::sleep_for(3 * PaymentRecords::busyTimeout);
        });
        while (!isHeld)
            std::this_thread::yield();
        const auto ask = [&] {
            records->takeOverWhenTheFileAllows(orderKey,
                                               [&](Result<PaymentRecords::Takeover> each) { taken = std::move(each); });
        };
        longestTurn = longestTurnOf(ask, [&] { return taken.has_value(); });
        remaking.join();
    }
    EXPECT_LT(longestTurn, PaymentRecords::busyTimeout) << "The main thread waited for the other process";
    ASSERT_TRUE(taken && *taken) << taken->error().localizedDescription().toStdString();
    ASSERT_TRUE((*taken)->claim);
    EXPECT_EQ((*taken)->claim->record().paymentId, "700001");
    EXPECT_FALSE(store::KeyLock::tryLock(path + "-claims", orderKey.toUtf8()).value()) << "The order is not locked";
}

// Another program has planted views in the records file, which an opening drops, or makes the file anew without them
// when there are many, while another process of the application writes to the file for longer than a call on the
// main thread waits: the purchase's claim waits for that write off the main thread, as it waits for a busy file that
// needs no mending, and the payment goes on once the file is free.
TEST(PaymentRecordsTest, AClaimOnAFileThatItsOpeningMustMendWaitsForAnotherProcesssWriteAndIsMade)
{
    const struct {
        std::string name;
        int views;
    } plantings[] = {{"dropped in place", 3}, {"made anew", 300}};
    for (const auto& planting : plantings) {
        SCOPED_TRACE(planting.name);
        const QTemporaryDir folder;
        const QString path = folder.filePath("records.sqlite");
        {
            const auto made = PaymentRecords::open(path);
        }
        ASSERT_NO_FATAL_FAILURE(plantViews(path, planting.views));
        std::optional<Result<std::shared_ptr<PaymentClaim>>> claimed;
        {
            const BusyFile busy(path, 5 * PaymentRecords::busyTimeout);
            const auto records = PaymentRecords::openInBackground(path);
            records->claimWhenTheFileAllows(sampleRecord(),
                                            [&](const Result<std::shared_ptr<PaymentClaim>>& each) { claimed = each; });
            EXPECT_TRUE(waitUntil([&] { return claimed.has_value(); }));
        }
        ASSERT_TRUE(claimed);
        EXPECT_TRUE(*claimed && **claimed)
            << (*claimed ? "held" : claimed->error().localizedDescription().toStdString());
        EXPECT_EQ(schemaOf(path), ourSchema);
        EXPECT_TRUE(awaitFind(*PaymentRecords::open(path), orderKey).value());
    }
}

// While a claim waits for a busy file that its opening must make anew without what another program planted, another
// process's opening of the file and its look at the order go on: the claim holds the file against being replaced only
// for each short try, never for its whole wait, so the look is answered, having said that it waits, before the claim.
TEST(PaymentRecordsTest, ALookWhileAClaimWaitsToMakeTheFileAnewIsAnsweredBeforeIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    {
        const auto made = PaymentRecords::open(path);
    }
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 300));
    std::optional<Result<std::shared_ptr<PaymentClaim>>> claimed;
    std::optional<Result<std::optional<PaymentRecord>>> found;
    bool isWaitingTold = false;
    {
        const BusyFile busy(path, 10 * PaymentRecords::busyTimeout);
        const auto records = PaymentRecords::openInBackground(path);
        records->claimWhenTheFileAllows(sampleRecord(),
                                        [&](const Result<std::shared_ptr<PaymentClaim>>& each) { claimed = each; });
        EXPECT_FALSE(waitUntil([&] { return claimed.has_value(); }, 2 * PaymentRecords::busyTimeout))
            << "The claim did not wait for the file";
        const auto other = PaymentRecords::openInBackground(path);
        other->findWhenTheFileAllows(
            orderKey, [&](const Result<std::optional<PaymentRecord>>& each) { found = each; },
            [&] { isWaitingTold = true; });
        EXPECT_TRUE(waitUntil([&] { return found || claimed; }));
        EXPECT_TRUE(found && !claimed) << "The look waited for the claim";
        EXPECT_TRUE(isWaitingTold);
        EXPECT_TRUE(waitUntil([&] { return claimed.has_value(); }));
    }
    ASSERT_TRUE(found && claimed);
    EXPECT_TRUE(*found && !**found) << (*found ? "a record" : found->error().localizedDescription().toStdString());
    EXPECT_TRUE(*claimed && **claimed) << (*claimed ? "held" : claimed->error().localizedDescription().toStdString());
    EXPECT_EQ(schemaOf(path), ourSchema);
}

// A payment settled while its note still waits for a busy file, as when the purchase hears the payment's end: the
// settling follows the note off the main thread, with the id that the note leaves, and is told once it is written.
TEST(PaymentRecordsTest, ASettlingAskedWhileANoteWaitsForABusyFileFollowsIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    const auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);
    QStringList heard;
    {
        const BusyFile busy(path, 3 * PaymentRecords::busyTimeout);
        claim->notePaymentOpened("700001", [&](const Result<void>& noted) { heard << (noted ? "noted" : "refused"); });
        claim->settle([&] { heard << "settled"; });
        EXPECT_EQ(heard, QStringList()) << "The settling waited for the note on the main thread";
        EXPECT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    }
    EXPECT_EQ(heard, (QStringList{"noted", "settled"}));
    const auto mark = awaitFind(*PaymentRecords::open(path), orderKey).value();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->paymentId, "700001");
    EXPECT_TRUE(mark->settledAt);
}

// With nothing else written off the main thread, a note that nothing waits for and a settling still wait there for a
// file that another connection writes for longer than a call on the main thread waits: the claim's record takes the
// note at once and the file once it is free, and the settling, which holds the order until it is written, is told then.
TEST(PaymentRecordsTest, ANoteThatNothingWaitsForAndASettlingWaitForABusyFileOffTheMainThread)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    auto claim = openedPayment(*records, std::nullopt);
    ASSERT_TRUE(claim);
    const auto reader = store::Database::open(path).value();
    const auto deadlineInTheFile = [&] {
        const auto rows = reader->query("SELECT payingDeadline FROM payments WHERE orderKey = ?", {orderKey}).value();
        return rows.empty() || !std::holds_alternative<qint64>(rows[0][0])
                   ? std::nullopt
                   : std::optional(QDateTime::fromMSecsSinceEpoch(std::get<qint64>(rows[0][0]), Qt::UTC));
    };
    const QDateTime began = QDateTime::currentDateTimeUtc();
    int turns = 0;
    {
        const BusyFile busy(path, 3 * PaymentRecords::busyTimeout);
        claim->noteChallengeBegan("700001", Seconds(300));
        ASSERT_TRUE(claim->record().payingDeadline) << "The claim's record did not take the note at once";
        EXPECT_GE(claim->record().payingDeadline->wallTime, began.addSecs(300));
        EXPECT_EQ(deadlineInTheFile(), std::nullopt);
        EXPECT_TRUE(waitUntil([&] {
            ++turns;
            const auto written = deadlineInTheFile();
            return written && *written >= began.addSecs(300);
        })) << "The note was never written";
    }
    EXPECT_GT(turns, 10) << "The main queue did not turn while the note waited";

    bool isSettled = false;
    turns = 0;
    {
        const BusyFile busy(path, 3 * PaymentRecords::busyTimeout);
        claim->settle([&] { isSettled = true; });
        claim.reset();
        EXPECT_FALSE(isSettled) << "The settling was written on the main thread";
        EXPECT_TRUE(waitUntil([&] {
            ++turns;
            EXPECT_TRUE(isSettled || records->isUnderWay(orderKey)) << "The order was let go before it was settled";
            return isSettled;
        }));
    }
    EXPECT_GT(turns, 10) << "The main queue did not turn while the settling waited";
    EXPECT_FALSE(records->isUnderWay(orderKey)) << "The order stays held after its settling";
    const auto mark = awaitFind(*PaymentRecords::open(path), orderKey).value();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->paymentId, "700001");
    EXPECT_TRUE(mark->settledAt);
}

// Support tells the records' refusals apart by their codes, which the console and the logged error carry.
TEST(PaymentRecordsTest, EachRefusalOfTheRecordsHasACodeOfItsOwn)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    const auto database = store::Database::open(path).value();
    const auto errorOf = [](const Result<void>& refused) { return refused ? Error("none", 0) : refused.error(); };
    const struct {
        std::string name;
        std::function<Error()> refuse;
        int code;
    } refusals[] = {
        {"a note after the record was settled",
         [&] {
             const auto claim = openedPayment(*records);
             settleUnpaidWritten(*claim);
             return errorOf(claim->noteOpened("700002"));
         },
         records_error::recordSettled},
        {"a renewal of a payment that was not settled",
         [&] {
             const auto claim = awaitClaim(*records, sampleRecord()).value();
             return errorOf(claim->renew(sampleRecord()));
         },
         records_error::earlierPaymentUnsettled},
        {"a note of a record that has gone",
         [&] {
             const auto claim = awaitClaim(*records, sampleRecord()).value();
             EXPECT_TRUE(database->execute("DELETE FROM payments"));
             return errorOf(claim->noteOpened("700003"));
         },
         records_error::recordGone},
        {"a renewal over another payment's record",
         [&] {
             const auto takenOver = awaitTakeover(*records, orderKey).value();
             EXPECT_TRUE(takenOver.claim);
             EXPECT_TRUE(database->execute(QString("INSERT INTO payments (orderKey, customer, appId, paymentId, "
                                                   "terminalKey, publicKey, paymentKind) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                           {orderKey, owner, QString("order-1"), QString("700004"), QString("terminal"),
                                            QString("key"), QString("savedCard")}));
             return takenOver.claim ? errorOf(takenOver.claim->renew(sampleRecord())) : Error("none", 0);
         },
         records_error::recordOfAnotherPayment},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        ASSERT_TRUE(database->execute("DELETE FROM payments"));
        const Error error = refusal.refuse();
        EXPECT_EQ(error.domain(), records_error::domain);
        EXPECT_EQ(error.code(), refusal.code) << error.localizedDescription().toStdString();
    }
}

// A note asked of a claim that its purchase lets go of before the note's turn comes, behind a note written off the main
// thread already: support must tell that refusal by its code from that of a record that has gone from the file.
TEST(PaymentRecordsTest, ANoteOfAClaimLetGoBeforeItsTurnHasACodeOfItsOwn)
{
    const QTemporaryDir folder;
    const auto records = PaymentRecords::open(folder.filePath("records.sqlite"));
    auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);
    std::optional<Result<void>> first;
    std::optional<Result<void>> second;
    claim->notePaymentOpened("700001", [&](const Result<void>& each) { first = each; });
    claim->notePaymentOpened("700002", [&](const Result<void>& each) { second = each; });
    claim.reset();
    ASSERT_TRUE(waitUntil([&] { return first && second; }));
    ASSERT_FALSE(*second);
    EXPECT_EQ(second->error().domain(), records_error::domain);
    EXPECT_NE(second->error().code(), records_error::recordGone)
        << second->error().localizedDescription().toStdString();
}

// Whatever the backend knows yet, no start of this machine, of this customer or another, pays the order again within
// the day; the next day, or once a look finds that the money went back, it may.
TEST(PaymentRecordsTest, APaymentThatTookTheMoneyStaysAsItsOrdersMarkForADay)
{
    ManualTime time;
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const QDateTime settled = time.now();
    settleWritten(*openedPayment(*PaymentRecords::open(path)));

    const auto records = PaymentRecords::open(path);
    const auto mark = awaitFind(*records, orderKey).value();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->paymentId, "700001");
    EXPECT_EQ(mark->settledAt, settled);
    EXPECT_EQ(mark->payingDeadline, std::nullopt);
    auto otherCustomers = sampleRecord();
    otherCustomers.customer = "other";
    for (const PaymentRecord& each : {sampleRecord(), otherCustomers}) {
        const auto claim = awaitClaim(*records, each);
        EXPECT_TRUE(claim && !*claim) << "the order would be paid again";
    }
    // A look at it that finds the money taken settles it again, and the day still counts from the first settling.
    time.clock().setNow(settled.addSecs(3600));
    settleWritten(*awaitTakeover(*records, orderKey).value().claim);
    EXPECT_EQ(awaitFind(*records, orderKey).value()->settledAt, settled);

    // A wall clock set a day ahead does not end it, and a claim of another order on that clock leaves it in the file.
    const qint64 lifetime = std::chrono::seconds(settledMarkLifetime).count();
    time.clock().setNow(settled.addSecs(lifetime + 3600));
    auto anotherOrder = sampleRecord();
    anotherOrder.orderKey = "partner\n8";
    EXPECT_TRUE(awaitClaim(*records, anotherOrder).value());
    EXPECT_EQ(awaitClaim(*records, otherCustomers).value(), nullptr) << "the order would be paid again";
    time.clock().setNow(settled.addSecs(3600));
    EXPECT_EQ(awaitFind(*PaymentRecords::open(path), orderKey).value()->settledAt, settled);

    time.advance(settledMarkLifetime);
    EXPECT_EQ(awaitFind(*records, orderKey).value(), std::nullopt);
    const auto next = awaitClaim(*records, otherCustomers);
    ASSERT_TRUE(next && *next);
    EXPECT_EQ(awaitFind(*records, orderKey).value()->customer, otherCustomers.customer);
    EXPECT_EQ(awaitFind(*records, orderKey).value()->settledAt, std::nullopt);
}

TEST(PaymentRecordsTest, AnOrderThatTheBackendHoldsAsPaidMarksOnlyItsCustomersRecordThatNoPurchaseRuns)
{
    const ManualTime time;
    const QTemporaryDir folder;
    const QString path = folder.filePath("records.sqlite");
    const auto records = PaymentRecords::open(path);
    // As the file holds it at this moment, whatever this process has asked of it meanwhile.
    const auto reader = store::Database::open(path).value();
    const auto isSettledInTheFile = [&] {
        const auto rows = reader->query("SELECT settledAt FROM payments WHERE orderKey = ?", {orderKey}).value();
        return !rows.empty() && std::holds_alternative<qint64>(rows[0][0]);
    };
    // Read after whatever was asked of the records before, off the main thread as that is.
    const auto settledAtLast = [&] {
        std::optional<Result<std::optional<PaymentRecord>>> found;
        records->findWhenTheFileAllows(orderKey, [&](const auto& each) { found = each; });
        EXPECT_TRUE(waitUntil([&] { return found.has_value(); }));
        return found && *found && **found ? (**found)->settledAt : std::nullopt;
    };
    auto claim = openedPayment(*records);
    records->notePaid(orderKey, owner);
    EXPECT_FALSE(settledAtLast()) << "the purchase that runs it settles it";
    claim.reset();

    records->notePaid(orderKey, "other");
    EXPECT_FALSE(settledAtLast());
    records->notePaid(orderKey, owner);
    // Read and written off the main thread, under the order's hold from the takeover on.
    EXPECT_FALSE(isSettledInTheFile());
    EXPECT_TRUE(waitUntil([&] { return awaitFind(*records, orderKey).value()->settledAt.has_value(); }));
    EXPECT_EQ(awaitFind(*records, orderKey).value()->settledAt, time.now());
}

// The acquirer opened the challenge as it handled the paying request, before its answer, which a slow network held for
// 40 s, was read: the customer is told the time left from the request's going, while the order stays held for the
// challenge's life from the answer's reading.
TEST(PaymentRecordsTest, AChallengesTimeLeftIsToldFromItsRequestsGoingAndHoldsTheOrderFromItsAnswersReading)
{
    ManualTime time;
    const auto records = PaymentRecords::open(":memory:");
    const auto claim = awaitClaim(*records, sampleRecord()).value();
    ASSERT_TRUE(claim);
    const Seconds window = acquiring::payingWindow(Seconds(40));
    const Seconds life = acquiring::challengeLife(Seconds(40));
    std::optional<Result<void>> noted;
    claim->notePayingRequest("700001", window, [&](const Result<void>& each) { noted = each; });
    ASSERT_TRUE(waitUntil([&] { return noted.has_value(); }));
    ASSERT_TRUE(*noted);
    const Seconds travel(40);
    time.advance(travel);
    claim->notePayingAnswerRead("700001");
    claim->noteChallengeBegan("700001", life);
    bool isWritten = false;
    records->whenOpened([&] { isWritten = true; });
    ASSERT_TRUE(waitUntil([&] { return isWritten; }));

    const auto near = [](std::optional<Seconds> left, Seconds expected) {
        return left && std::abs((*left - expected).count()) < 0.01;
    };
    const Clock& clock = *Clock::current().get();
    EXPECT_TRUE(near(claim->record().arrivalTimeLeft(clock), life));
    EXPECT_TRUE(near(awaitFind(*records, orderKey).value()->arrivalTimeLeft(clock), life));
    EXPECT_TRUE(near(claim->timeLeftToTell(clock), life - travel)) << claim->timeLeftToTell(clock)->count();
    // As a later start reads it from the file.
    EXPECT_TRUE(near(awaitFind(*records, orderKey).value()->timeLeftToTell(clock, life), life - travel));

    // Past the challenge's earliest end nothing is left to tell, while the order stays held until its latest.
    time.advance(life - travel + Seconds(1));
    EXPECT_EQ(claim->timeLeftToTell(clock), Seconds::zero());
    EXPECT_EQ(awaitFind(*records, orderKey).value()->timeLeftToTell(clock, life), Seconds::zero());
    EXPECT_TRUE(near(claim->record().arrivalTimeLeft(clock), travel - Seconds(1)));
    EXPECT_TRUE(awaitFind(*records, orderKey).value()->isPayingRequestUnderWay(clock));

    // A challenge whose paying request this claim never sent, as one that a later start finds, is told as noted.
    const auto otherRecords = PaymentRecords::open(":memory:");
    const auto other = awaitClaim(*otherRecords, sampleRecord()).value();
    std::optional<Result<void>> opened;
    other->notePaymentOpened("700001", [&](const Result<void>& each) { opened = each; });
    ASSERT_TRUE(waitUntil([&] { return opened.has_value(); }));
    ASSERT_TRUE(*opened);
    other->noteChallengeBegan("700001", life);
    EXPECT_TRUE(near(other->timeLeftToTell(clock), life));
}

// Another process has made the file anew since this one opened it: the next purchase's start opens the new one, off the
// main thread, and its records are read from it; while a claim holds the records, the start leaves the file to it.
TEST(PaymentRecordsTest, ALaterStartReadsTheFileThatReplacedTheOneItOpened)
{
    const auto records = PaymentRecords::standard();
    EXPECT_FALSE(awaitFind(*records, orderKey).value());
    const QString path = QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite");
    const auto replace = [&] {
        for (const QString suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        const auto other = PaymentRecords::open(path);
        EXPECT_TRUE(openedPayment(*other));
    };

    replace();
    EXPECT_EQ(PaymentRecords::standard(), records);
    EXPECT_EQ(awaitFind(*records, orderKey).value().value().paymentId, "700001");

    const auto claim =
        awaitClaim(*records, PaymentRecord{.orderKey = "partner\n7", .customer = owner, .appId = "order-7"});
    ASSERT_TRUE(claim && *claim);
    replace();
    EXPECT_EQ(PaymentRecords::standard(), records);
    // The note follows the file to the one now at the path, which does not hold the claim's record.
    EXPECT_TRUE(
        (*claim)->noteOpened("700007").error().localizedDescription().contains("the payment's record has gone"));
    EXPECT_EQ(awaitFind(*records, "partner\n7").value(), std::nullopt);
}

// Another program has planted views in the file that this process has open, whose schema the connection's next
// statement would read on the main thread: the next purchase's start does that in the background, and makes the file
// anew of its records before the purchase goes on.
TEST(PaymentRecordsTest, ALaterStartMakesAnewTheFileInWhichAnotherProgramPlantedObjectsMeanwhile)
{
    const auto records = PaymentRecords::standard();
    const QString plantedOrder = "partner\nplanted";
    {
        auto record = sampleRecord();
        record.orderKey = plantedOrder;
        const auto claim = awaitClaim(*records, record).value();
        ASSERT_TRUE(claim);
        ASSERT_TRUE(claim->noteOpened("700008"));
    }
    const QString path = QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite");
    ASSERT_NO_FATAL_FAILURE(plantViews(path, 2000));
    const ConsoleMessages console;

    EXPECT_EQ(PaymentRecords::standard(), records);
    bool isOpened = false;
    records->whenOpened([&] { isOpened = true; });
    ASSERT_TRUE(waitUntil([&] { return isOpened; }));
    EXPECT_EQ(schemaOf(path), ourSchema);
    const QStringList lines = console.linesWith(path);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("2000 objects") && lines[0].contains("new one is made")) << lines[0].toStdString();
    EXPECT_EQ(awaitFind(*records, plantedOrder).value().value().paymentId, "700008");
}

// A renamed binary would find none of them again, and pay again an order whose payment is under way.
TEST(PaymentRecordsTest, AnApplicationWithoutAnIdIsWarnedOnceThatItsRecordsGoUnderItsExecutablesName)
{
    const QString givenName = QCoreApplication::applicationName();
    const ConsoleMessages console;
    (void)PaymentRecords::standard();
    EXPECT_EQ(console.lines(), QStringList());

    QCoreApplication::setApplicationName({});
    const QString folder = store::applicationSupportDirectory();
    const QString preferences = store::preferencesDirectory();
    const auto records = PaymentRecords::standard();
    (void)PaymentRecords::standard();
    QCoreApplication::setApplicationName(givenName);

    EXPECT_TRUE(folder.endsWith("/records_tests")) << folder.toStdString();
    ASSERT_EQ(console.lines().size(), 1) << console.lines().join('\n').toStdString();
    EXPECT_TRUE(console.lines()[0].contains("the SDK keeps its files, the payment records among them, under its "
                                            "executable's name"))
        << console.lines()[0].toStdString();
    EXPECT_TRUE(console.lines()[0].contains(folder + " and " + preferences)) << console.lines()[0].toStdString();
}

} // namespace
} // namespace parvelo::test
