#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Theme/L10n.h"
#include "platform/store/Directories.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/PurchaseFixture.h"
#include "tests/support/records/AwaitRecords.h"
#include "tests/workflows/payment/PaymentFixture.h"

#include <QDir>
#include <QFile>
#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace parvelo::test {
namespace {

using ::testing::ElementsAre;

/// What a start of a payment does with its order's record, in order: "lock" for each lock of an order that it tries,
/// "read" or "write" for each statement on the records' table, and "open" for each connection to the file that the
/// process opens. The statements are seen through SQLite's trace of every connection that the process opens, the
/// locks as openings of the file of locks, which each try opens; so does a connection's opening, which keeps the file
/// from being made anew meanwhile, and is told apart as SQLite calls the connection's extensions.
class RecordAccess {
public:
    RecordAccess()
    {
        const QString folder = store::applicationSupportDirectory();
        QDir().mkpath(folder);
        const QString locks = QDir(folder).filePath("payment-records.sqlite-claims");
        QFile file(locks);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(inotify_add_watch(m_watch, QFile::encodeName(locks).constData(), IN_OPEN), 0);
        current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
    }
    ~RecordAccess()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&traceConnection));
        current = nullptr;
        close(m_watch);
    }
    RecordAccess(const RecordAccess&) = delete;
    RecordAccess& operator=(const RecordAccess&) = delete;

    /// Forgets what has been done so far.
    void clear()
    {
        takeLocks();
        m_steps.clear();
    }

    /// Up to the payment's first note of its id, which follows its record.
    [[nodiscard]] QStringList untilOpened()
    {
        takeLocks();
        const auto opened = std::ranges::find(m_steps, QString("opened"));
        return opened == m_steps.end() ? m_steps : QStringList(m_steps.begin(), opened);
    }

private:
    static int traceConnection(sqlite3* connection, const char** /*error*/, const void* /*api*/)
    {
        if (current) {
            current->takeLocks();
            // The last opening of the file of locks was the connection's own.
            if (!current->m_steps.isEmpty() && current->m_steps.back() == "lock")
                current->m_steps.back() = "open";
        }
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &traced, nullptr);
        return SQLITE_OK;
    }

    static int traced(unsigned /*kind*/, void* /*context*/, void* /*statement*/, void* text)
    {
        const QString sql = QString::fromUtf8(static_cast<const char*>(text)).simplified();
        const bool isOnRecords = sql.contains(" payments ")
                                 && (sql.startsWith("SELECT") || sql.startsWith("INSERT") || sql.startsWith("UPDATE")
                                     || sql.startsWith("DELETE"));
        if (current && isOnRecords) {
            current->takeLocks();
            current->m_steps << (sql.startsWith("UPDATE payments SET paymentId") ? "opened"
                                 : sql.startsWith("SELECT")                      ? "read"
                                                                                 : "write");
        }
        return 0;
    }

    void takeLocks()
    {
        std::array<char, 4096> events{};
        for (ssize_t size; (size = read(m_watch, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                m_steps << "lock";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    static inline RecordAccess* current = nullptr;
    int m_watch = -1;
    QStringList m_steps;
};

class RecordAccessTest : public PaymentFixture {};

// The payment step claims the order first: the claim locks it, and its write, which sees within its own transaction
// whether a record stands in the way, is the only look at the record before the payment is opened. The second write
// takes away settled marks past their time.
TEST_F(RecordAccessTest, AStartLocksTheOrderOnceAndReadsItsRecordOnlyInTheClaimsWrite)
{
    RecordAccess access;
    const OrderStatus order = payableOrder();
    const auto results = pay(order);
    ASSERT_TRUE(waitForSheet(L10n::orderPaidTitle()));
    EXPECT_THAT(access.untilOpened(), ElementsAre("open", "lock", "write", "write"));
    EXPECT_EQ(charges(), 1);
}

// A record of a payment that sent nothing, as a purchase that ended before its payment was opened leaves, gives way
// to the claim's write under the same lock.
TEST_F(RecordAccessTest, ARecordOfAPaymentThatSentNothingGivesWayToTheClaimUnderTheSameLock)
{
    RecordAccess access;
    const OrderStatus order = payableOrder();
    const PaymentRecord left{
        .orderKey = paymentRecordOrderKey(configuration),
        .customer = paymentRecordCustomer(configuration, order.orderStatusResponse),
        .appId = order.orderStatusResponse.appId,
        .terminalKey = order.orderStatusResponse.terminal,
        .publicKey = order.orderStatusResponse.publicKey,
    };
    ASSERT_TRUE(awaitClaim(*PaymentRecords::standard(), left).value());
    access.clear();
    const auto results = pay(order);
    ASSERT_TRUE(waitForSheet(L10n::orderPaidTitle()));
    EXPECT_THAT(access.untilOpened(), ElementsAre("lock", "write", "write"));
    EXPECT_EQ(charges(), 1);
}

class PurchaseRecordAccessTest : public PurchaseFixture {
protected:
    /// The schedule is on top again, its main button taking a tap.
    [[nodiscard]] bool canAcceptScheduleAgain() const
    {
        const auto top = host.topViewController();
        const QWidget* pay = host.find("schedulePay");
        return pay && pay->isEnabled() && top && top->view()->isAncestorOf(pay);
    }
};

// A whole purchase from the host's start of an order without a record locks it once, at the payment's claim: the
// schedule reads the record as it opens and again at the tap without the order's lock, since neither look hands a hold
// on to a payment and an order without a record has nothing to look at; and it keeps no hold while the customer enters
// a card, as until a payment is opened the backend gives the order to whoever starts it last, so another process may
// take it over meanwhile. Once the backend has let the payment go on, the payment step locks the order and writes the
// payment's record under that lock, by a write that sees for itself whether a record stands in the way.
TEST_F(PurchaseRecordAccessTest, AWholePurchaseOfAnOrderWithoutARecordLocksItOnceAtThePaymentsClaim)
{
    const QString orderKey = paymentRecordOrderKey(configuration);
    const auto otherProcess =
        PaymentRecords::open(QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite"));
    RecordAccess access;
    reachPaymentStep();
    const QStringList looked = access.untilOpened();
    // The other process's try opens the file of locks too.
    EXPECT_FALSE(awaitTakeover(*otherProcess, orderKey).value().isHeld);
    access.clear();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), ParveloPaymentCoordinatorResult::success);
    const QStringList paid = access.untilOpened();
    EXPECT_EQ(looked.count("lock") + paid.count("lock"), 1)
        << "looked: " << looked.join(' ').toStdString() << "; paid: " << paid.join(' ').toStdString();
    EXPECT_THAT(looked, ElementsAre("open", "read", "read"));
    EXPECT_THAT(paid, ElementsAre("lock", "write", "write"));
    EXPECT_EQ(charges(), 1);
    EXPECT_FALSE(awaitTakeover(*otherProcess, orderKey).value().isHeld);
}

// A record of a payment that sent nothing, as a purchase that ended before its payment was opened leaves, is what a
// look must read again under the order's lock before it erases it: the schedule's opening look does so, and the tap's
// look, which then finds no record, takes no lock. The payment step's claim locks the order once more.
TEST_F(PurchaseRecordAccessTest, TheSchedulesLooksLockTheOrderOnlyWhereTheyFindARecord)
{
    const QString orderKey = paymentRecordOrderKey(configuration);
    const QString folder = store::applicationSupportDirectory();
    QDir().mkpath(folder);
    const auto otherProcess = PaymentRecords::open(QDir(folder).filePath("payment-records.sqlite"));
    // Its claim goes, with the order's lock, and leaves its record.
    ASSERT_TRUE(awaitClaim(*otherProcess, {.orderKey = orderKey,
                                           .customer = "an earlier customer",
                                           .appId = "an earlier application",
                                           .terminalKey = "terminal",
                                           .publicKey = "key"})
                    .value());
    RecordAccess access;
    reachPaymentStep();
    const QStringList looked = access.untilOpened();
    EXPECT_FALSE(awaitFind(*otherProcess, orderKey).value());
    access.clear();
    customer.payWithNewCard(cards::approved);
    customer.returnToShop(L10n::orderPaidTitle());
    EXPECT_EQ(waitForResult(), ParveloPaymentCoordinatorResult::success);
    EXPECT_THAT(looked, ElementsAre("open", "read", "lock", "read", "write", "read"));
    EXPECT_THAT(access.untilOpened(), ElementsAre("lock", "write", "write"));
    EXPECT_EQ(charges(), 1);
}

// No hold of the order outlasts the schedule's look while the customer is on the card screen, nor after the purchase
// ends there before a payment: the customer closes the card screen and then the schedule, or the host lets go of the
// coordinator on the card screen. Another process of the machine can take the order over all the while.
TEST_F(PurchaseRecordAccessTest, NoHoldOfTheOrderIsKeptBeforeItsPaymentHoweverThePurchaseEnds)
{
    const auto otherProcess =
        PaymentRecords::open(QDir(store::applicationSupportDirectory()).filePath("payment-records.sqlite"));
    const QString orderKey = paymentRecordOrderKey(configuration);
    for (const bool destroysTheCoordinator : {false, true}) {
        SCOPED_TRACE(destroysTheCoordinator ? "destroyed" : "closed");
        reachPaymentStep();
        EXPECT_FALSE(awaitTakeover(*otherProcess, orderKey).value().isHeld);
        if (destroysTheCoordinator) {
            coordinator.reset();
        } else {
            customer.tap("navigationRight");
            customer.acceptSchedule();
            customer.waitForPaymentStep();
            EXPECT_FALSE(awaitTakeover(*otherProcess, orderKey).value().isHeld);
            customer.tap("navigationRight");
            customer.waitFor("the schedule", [this] { return canAcceptScheduleAgain(); });
            customer.tap("navigationRight");
            EXPECT_EQ(waitForResult(), ParveloPaymentCoordinatorResult::dismissed);
        }
        EXPECT_TRUE(waitFor([&] {
            const auto taken = awaitTakeover(*otherProcess, orderKey);
            return taken && !taken->isHeld;
        }));
        EXPECT_EQ(charges(), 0);
    }
}

} // namespace
} // namespace parvelo::test
