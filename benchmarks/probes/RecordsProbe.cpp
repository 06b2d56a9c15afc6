#include "ParveloSDK/Records/PaymentRecords.h"
#include "benchmarks/measure/Clocks.h"
#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/probes/Probes.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/store/Database.h"
#include "tests/support/records/AwaitRecords.h"

#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace parvelo::benchmarks {

namespace {

/// Another process that holds the file's write lock while it lives.
class LockHolder {
public:
    explicit LockHolder(const QString& path)
    {
        int toParent[2];
        if (pipe(toParent) != 0 || pipe(m_toChild) != 0)
            throw std::runtime_error("No pipe for the lock's holder");
        m_child = fork();
        if (m_child == 0) {
            const auto database = store::Database::open(path);
            char ready = 'x';
            const auto held = database ? (*database)->transaction([&]() -> Result<void> {
                static_cast<void>(write(toParent[1], &ready, 1));
                static_cast<void>(read(m_toChild[0], &ready, 1));
                return {};
            })
                                       : Result<void>();
            _exit(held ? 0 : 1);
        }
        char ready = 0;
        if (m_child < 0 || read(toParent[0], &ready, 1) != 1)
            throw std::runtime_error("The lock's holder did not take the lock");
        close(toParent[0]);
        close(toParent[1]);
    }
    ~LockHolder()
    {
        close(m_toChild[1]);
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    int m_toChild[2]{};
    pid_t m_child = -1;
};

PaymentRecord recordOf(int order)
{
    return {.orderKey = QString("partner\n%1").arg(order),
            .customer = "owner",
            .appId = "order",
            .kind = PaymentKind::savedCard};
}

/// How long the other process holds the file while a claim is made as the payment step makes it.
constexpr std::chrono::milliseconds holding{1000};

/// A claim as the payment step makes it, off the main thread, with another process holding the file's write lock for
/// `holding` if `isHeld`: the longest turn of the main loop from the ask until the claim has come, and when it came.
struct QueuedClaim {
    Stall stall;
    Milliseconds claimed{};
};

QueuedClaim queuedClaim(StallMeter& meter, const QString& path, bool isHeld)
{
    const auto records = PaymentRecords::open(path);
    std::optional<LockHolder> holder;
    if (isHeld)
        holder.emplace(path);
    QTimer::singleShot(holding, [&] { holder.reset(); });
    std::optional<bool> isClaimed;
    bool isSettled = false;
    Milliseconds start{};
    Milliseconds claimed{};
    static_cast<void>(meter.takeLongest());
    DispatchQueue::main().async([&] {
        start = wallTime();
        records->claimWhenTheFileAllows(recordOf(0), [&](const Result<std::shared_ptr<PaymentClaim>>& claim) {
            claimed = wallTime();
            isClaimed = claim && *claim;
            if (claim && *claim)
                (*claim)->settleUnpaid([&] { isSettled = true; });
            else
                isSettled = true;
        });
    });
    runUntil([&] { return isClaimed.has_value(); });
    const QueuedClaim measured{.stall = meter.takeLongest(), .claimed = claimed - start};
    // Left to let go, so that the next claim starts on a free file.
    runUntil([&] { return !holder.has_value() && isSettled; });
    if (!*isClaimed)
        throw std::runtime_error("The claim made off the main thread failed");
    return measured;
}

/// A payment's end as its purchase writes it, off the main thread, with another process holding the file's write lock
/// for `holding` if `isHeld`: the longest turn of the main loop from the ask until the end has been written, and when.
QueuedClaim queuedSettling(StallMeter& meter, const QString& path, bool isHeld)
{
    const auto records = PaymentRecords::open(path);
    auto claim = test::awaitClaim(*records, recordOf(1)).value();
    if (!claim || !claim->noteOpened("700001"))
        throw std::runtime_error("The payment to settle could not be claimed");
    std::optional<LockHolder> holder;
    if (isHeld)
        holder.emplace(path);
    QTimer::singleShot(holding, [&] { holder.reset(); });
    bool isSettled = false;
    Milliseconds start{};
    Milliseconds settled{};
    static_cast<void>(meter.takeLongest());
    DispatchQueue::main().async([&] {
        start = wallTime();
        claim->settle([&] {
            settled = wallTime();
            isSettled = true;
        });
        claim.reset();
    });
    runUntil([&] { return isSettled; });
    const QueuedClaim measured{.stall = meter.takeLongest(), .claimed = settled - start};
    runUntil([&] { return !holder.has_value(); });
    const auto mark = test::awaitFind(*records, recordOf(1).orderKey);
    if (!mark || !*mark || !(*mark)->settledAt)
        throw std::runtime_error("The payment's end made off the main thread was not written");
    return measured;
}

/// A records file into which another program has put that many views.
void plantViews(const QString& path, int views)
{
    {
        const auto made = PaymentRecords::open(path);
    }
    const auto database = store::Database::open(path);
    const auto planted = database ? (*database)->transaction([&]() -> Result<void> {
        for (int view = 0; view < views; ++view) {
            if (auto made = (*database)->execute(QString("CREATE VIEW planted%1 AS SELECT * FROM payments").arg(view));
                !made)
                return made;
        }
        return {};
    })
                                  : Result<void>();
    if (!database || !planted)
        throw std::runtime_error("The views were not planted");
}

/// A purchase's records, made as its start makes them, until their first claim, made as the payment step makes it, has
/// come: the longest turn of the main loop on the way, and when the main thread heard that the background opening had
/// ended.
struct FirstClaim {
    Stall stall;
    Milliseconds opened{};
};

FirstClaim firstClaim(StallMeter& meter, const QString& path)
{
    std::shared_ptr<PaymentRecords> records;
    Milliseconds start{};
    Milliseconds opened{};
    std::optional<bool> isClaimed;
    static_cast<void>(meter.takeLongest());
    DispatchQueue::main().async([&] {
        start = wallTime();
        records = PaymentRecords::openInBackground(path);
        records->whenOpened([&] {
            opened = wallTime();
            records->claimWhenTheFileAllows(
                recordOf(0), [&](const Result<std::shared_ptr<PaymentClaim>>& claim) { isClaimed = claim && *claim; });
        });
    });
    runUntil([&] { return isClaimed.has_value(); });
    const FirstClaim measured{.stall = meter.takeLongest(), .opened = opened - start};
    if (!*isClaimed)
        throw std::runtime_error("The first claim failed");
    return measured;
}

} // namespace

Figures probePlantedViews(StallMeter& meter)
{
    meter.startMeasuring();
    const QTemporaryDir folder;
    Figures figures;
    for (const int views : {0, 1000, 4000, 16000}) {
        const QString path = folder.filePath(QString("views%1.sqlite").arg(views));
        plantViews(path, views);
        const FirstClaim claim = firstClaim(meter, path);
        figures[QString("views%1Ms").arg(views)] = claim.stall.own.count();
        figures[QString("views%1CpuMs").arg(views)] = claim.stall.cpu.count();
        figures[QString("views%1OpenedMs").arg(views)] = claim.opened.count();
    }
    return figures;
}

Figures probeRecords(StallMeter& meter)
{
    const QTemporaryDir folder;
    meter.startMeasuring();
    const QueuedClaim queuedFree = queuedClaim(meter, folder.filePath("queued-free.sqlite"), false);
    const QString queuedPath = folder.filePath("queued-held.sqlite");
    {
        const auto made = PaymentRecords::open(queuedPath);
    }
    const QueuedClaim queuedHeld = queuedClaim(meter, queuedPath, true);
    const QueuedClaim settlingFree = queuedSettling(meter, folder.filePath("settling-free.sqlite"), false);
    const QString settlingPath = folder.filePath("settling-held.sqlite");
    {
        const auto made = PaymentRecords::open(settlingPath);
    }
    const QueuedClaim settlingHeld = queuedSettling(meter, settlingPath, true);
    return {{"settlingFreeTurnMs", settlingFree.stall.own.count()},
            {"settlingHeldTurnMs", settlingHeld.stall.own.count()},
            {"settlingHeldWrittenMs", settlingHeld.claimed.count()},
            {"queuedFreeTurnMs", queuedFree.stall.own.count()},
            {"queuedHeldTurnMs", queuedHeld.stall.own.count()},
            {"queuedHeldClaimedMs", queuedHeld.claimed.count()},
            {"holdingMs", double(holding.count())}};
}

} // namespace parvelo::benchmarks
