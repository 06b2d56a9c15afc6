/*
 * Checks the order, threads and lifetimes that the queues, groups and work items promise, up to
 * the exit of the process. The test thread is the main thread, so work for the main queue runs
 * only while a test waits and serves the event loop; between waits it stays pending, and several
 * checks rely on that. Promises and groups force the interleavings that matter, with sleeps and
 * timeouts only where waiting itself is tested. The last tests run in child processes, because
 * they end in std::exit.
 */
#include "platform/core/dispatch/DispatchGroup.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include "platform/core/dispatch/QueueActivity.h"
#include "platform/core/dispatch/ThreadPool.h"
#include "tests/support/Wait.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <gmock/gmock.h>
#include <numeric>
#include <thread>

namespace parvelo {
namespace {

using namespace std::chrono_literals;

TEST(DispatchQueue, SerialWorkRunsInOrderEvenAfterTheHandleIsGone)
{
    std::vector<int> expected(500);
    std::iota(expected.begin(), expected.end(), 0);
    // Needs no lock: a serial queue runs one job at a time, and the test reads the vector only
    // after the queues are idle.
    std::vector<int> seen;
    {
        const auto queue = DispatchQueue::serial("test");
        for (const int value : expected) {
            queue.async([&seen, value] { seen.push_back(value); });
        }
    }
    ASSERT_TRUE(waitUntilQueuesIdle());
    EXPECT_EQ(seen, expected);
}

TEST(DispatchQueue, SyncWaitsItsTurnAndMayBeNested)
{
    const auto queue = DispatchQueue::serial("test");
    int value = 0;
    queue.async([&] { value = 7; });
    // The outer call waits behind the assignment and so sees 7. The inner one is already on the
    // queue and must run at once, as waiting for its turn would never end.
    EXPECT_EQ(queue.sync([&] { return queue.sync([&] { return value; }); }), 7);
    EXPECT_FALSE(queue.isCurrent());
}

TEST(DispatchQueue, RunNowOrAsyncRunsOnTheCallersThreadOnlyWhereTheQueueIsFree)
{
    const auto queue = DispatchQueue::serial("test");
    std::vector<std::pair<int, std::thread::id>> seen;
    const auto note = [&](int value) {
        return [&seen, &queue, value] {
            EXPECT_TRUE(queue.isCurrent());
            seen.emplace_back(value, std::this_thread::get_id());
        };
    };
    // Nothing is queued, so the work has run on this thread by the time the call returns.
    queue.runNowOrAsync(note(1));
    ASSERT_EQ(seen.size(), 1U);

    // Keeps the queue occupied, so that the next call has to line up. The future is shared because
    // a closure holding a plain one could not be copied.
    std::promise<void> gate;
    queue.async([opened = gate.get_future().share()] { opened.wait(); });
    queue.runNowOrAsync(note(2));
    queue.async(note(3));
    // Safe to read while the gate is closed, since no job can be writing.
    EXPECT_EQ(seen.size(), 1U);
    gate.set_value();
    ASSERT_TRUE(waitUntilQueuesIdle());

    bool hasRunOnMain = false;
    // Even from the main thread, work for the main queue is put off until the event loop runs.
    DispatchQueue::main().runNowOrAsync([&] { hasRunOnMain = true; });
    EXPECT_FALSE(hasRunOnMain);
    ASSERT_TRUE(waitUntilQueuesIdle());
    EXPECT_TRUE(hasRunOnMain);

    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0], std::pair(1, std::this_thread::get_id()));
    EXPECT_EQ(seen[1].first, 2);
    EXPECT_NE(seen[1].second, std::this_thread::get_id());
    EXPECT_EQ(seen[2].first, 3);
}

TEST(DispatchQueue, ReadersOverlapButABarrierRunsAlone)
{
    const auto queue = DispatchQueue::concurrent("test");
    const DispatchGroup bothStarted;
    std::atomic<int> readersDone = 0;
    // Each reader reports its start and then waits for the other's. Run one after the other, the
    // first would time out and not be counted.
    const auto reader = [&] {
        bothStarted.leave();
        readersDone += bothStarted.wait(test::patience) ? 1 : 0;
    };
    // Both entries come before the readers are queued; otherwise the group could look empty after
    // the first had started.
    bothStarted.enter();
    bothStarted.enter();
    int seenByBarrier = 0;
    queue.async(reader);
    queue.async(reader);
    queue.asyncBarrier([&] { seenByBarrier = readersDone; });
    // Submitted after the barrier, this read has to wait for it, and the barrier has to wait for
    // both readers.
    EXPECT_EQ(queue.sync([&] { return seenByBarrier; }), 2);
}

TEST(DispatchQueue, TheMainQueueRunsFromTheEventLoopOnTheRealClock)
{
    bool ranOnMainThread = false;
    bool done = false;
    // A thousand years do not fit a 64-bit count of nanoseconds, which ends near 292 years; the
    // deadline must not wrap round into the past and fire now.
    DispatchQueue::global().asyncAfter(std::chrono::years(1000), [] { ADD_FAILURE(); });
    DispatchQueue::global().asyncAfter(5ms, [&] {
        ranOnMainThread = !isMainThread() && DispatchQueue::main().sync(isMainThread);
        DispatchQueue::main().async([&] { done = true; });
    });
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_TRUE(ranOnMainThread);
}

TEST(DispatchQueue, CancellingSubmittedWorkStopsAndReleasesIt)
{
    const auto captured = std::make_shared<int>();
    const WorkItem item([captured] { ++*captured; });
    DispatchQueue::main().async(item);
    item.cancel();
    // Cancelling drops the closure at once, although the item is still queued and its handle still
    // exists.
    EXPECT_EQ(captured.use_count(), 1);
    ASSERT_TRUE(waitUntilQueuesIdle());
    EXPECT_EQ(*captured, 0);
}

TEST(QueueActivity, AWaitTellsWhatItFoundThoughItsCallerLooksOnlyAfterTheDeadline)
{
    ASSERT_TRUE(waitUntilQueuesIdle());
    QueueActivity& activity = QueueActivity::instance();
    // The deadline is already over, so each wait below can only report the state it finds, not a
    // timeout in its place.
    const auto passed = std::chrono::steady_clock::now() - 1s;
    EXPECT_EQ(activity.wait(passed, true), QueueActivity::State::idle);
    DispatchQueue::main().async([] {});
    EXPECT_EQ(activity.wait(passed, true), QueueActivity::State::mainQueueHasWork);
    // The main queue's work is not for a caller that does not serve it.
    EXPECT_EQ(activity.wait(passed, false), QueueActivity::State::busy);
    ASSERT_TRUE(waitUntilQueuesIdle());
}

TEST(DispatchQueue, WorkThatKeepsComingToTheMainQueueHoldsAWaitForIdleOnlyUntilItsTimeout)
{
    const auto start = std::chrono::steady_clock::now();
    bool isStopped = false;
    // It stops coming in the end, so that a wait that never gives up is seen to have waited far too long.
    std::function<void()> again;
    // Queues itself again on each run, so the main queue does not become empty until it is
    // stopped.
    again = [&] {
        if (!isStopped && std::chrono::steady_clock::now() - start < 10s) {
            DispatchQueue::main().async(again);
        }
    };
    DispatchQueue::main().async(again);
    EXPECT_FALSE(waitUntilQueuesIdle(50ms));
    // The limit lies between the 50 ms asked for and the 10 s after which the work ends by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // The final wait lets the last queued copy run while the locals it refers to still exist.
    isStopped = true;
    ASSERT_TRUE(waitUntilQueuesIdle());
}

/// Tells on which thread it went.
struct Departure {
    std::atomic<bool>& isGone;
    std::atomic<bool>& wentOnTheMainThread;

    ~Departure()
    {
        // Written before isGone, because the test reads the thread as soon as it sees that flag.
        wentOnTheMainThread = isMainThread();
        isGone = true;
    }
};

// As a request's thread does with its completion, the thread that calls the wrapper lets go of it only after the call
// has run on the main queue: what the callback captured, such as a payment's claim, still goes on the main thread.
TEST(DispatchQueue, WhatACallbackForTheMainQueueHoldsGoesOnTheMainThreadThoughAnotherLetsGoOfItLast)
{
    std::atomic<bool> isGone = false;
    std::atomic<bool> wentOnTheMainThread = false;
    std::atomic<int> answer = 0;
    std::function<void(int)> wrapper =
        onMainQueue([departure = std::make_shared<const Departure>(isGone, wentOnTheMainThread), &answer](int value) {
            answer = value;
        });
    std::promise<void> hasRun;
    std::thread caller([wrapper = std::move(wrapper), ran = hasRun.get_future()]() mutable {
        wrapper(7);
        ran.wait();
        wrapper = nullptr;
    });
    // Kept for later instead of asserted here: leaving the test before join() would destroy a
    // running std::thread and end the process.
    const bool isAnswered = test::waitUntil([&] { return answer == 7; }) && waitUntilQueuesIdle();
    // The caller's thread still holds the wrapper until the promise is set, so the capture must be
    // alive.
    EXPECT_FALSE(isGone);
    hasRun.set_value();
    caller.join();
    ASSERT_TRUE(isAnswered);

    EXPECT_TRUE(test::waitUntil([&] { return isGone.load(); }));
    EXPECT_TRUE(wentOnTheMainThread);
}

// Whichever thread comes first runs the work; another that performs it meanwhile does nothing, and a wait returns
// only once it has ended, or at once where it never began.
TEST(DispatchQueue, WorkRunsOnceOnTheFirstThreadToPerformItAndAWaitEndsWithIt)
{
    std::promise<void> begun;
    std::promise<void> release;
    std::atomic<int> runs = 0;
    std::atomic<bool> isEnded = false;
    const WorkItem item([&] {
        ++runs;
        begun.set_value();
        release.get_future().wait();
        isEnded = true;
    });
    std::thread other([item] { item.perform(); });
    begun.get_future().wait();
    // The body is known to be running and nobody has released it yet. This call must return
    // without waiting, or the test would hang; running the body again would set the promise twice.
    item.perform();
    // The delay gives wait() something to block on; if it came back early, isEnded would still be
    // false.
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release.set_value();
    });
    item.wait();
    EXPECT_TRUE(isEnded);
    EXPECT_EQ(runs, 1);
    other.join();
    releaser.join();

    // A wait on work that has not begun returns at once, and once cancelled it does not run when
    // performed, so the count stays at 1.
    const WorkItem waiting([&] { ++runs; });
    waiting.wait();
    waiting.cancel();
    waiting.perform();
    waiting.wait();
    EXPECT_EQ(runs, 1);
}

TEST(DispatchGroup, NotifiesOnceWhenTheLastOperationLeaves)
{
    const DispatchGroup group;
    int notices = 0;
    group.enter();
    group.enter();
    group.notify(DispatchQueue::main(), [&] { ++notices; });
    group.leave();
    waitUntilQueuesIdle();
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(group.wait(0s));
    group.leave();
    // Fills and empties the group a second time: a notification belongs to the first time it
    // empties and is not repeated.
    group.enter();
    group.leave();
    waitUntilQueuesIdle();
    EXPECT_EQ(notices, 1);
}

/// Waits for a queue from a static's destructor, as a store that flushes does.
struct FlushesAtExit {
    DispatchQueue queue = DispatchQueue::serial("test");

    // Runs during std::exit, when the queue still has to accept this call and let it return.
    ~FlushesAtExit()
    {
        queue.sync([] {});
    }
};

[[noreturn]] void exitWithWorkPending()
{
    static const FlushesAtExit store;
    const DispatchGroup started;
    started.enter();
    // This job waits for the main thread, which is about to exit and will not serve its queue. The
    // exit has to free it and drop the work behind it, as either abort would change the exit code.
    store.queue.async([started] {
        started.leave();
        DispatchQueue::main().sync([] {});
    });
    store.queue.async([] { std::abort(); });
    store.queue.asyncAfter(1h, [] { std::abort(); });
    started.wait();
    std::exit(0);
}

TEST(DispatchQueueDeathTest, TheProcessExitsCleanlyWithWorkPending)
{
    // This style starts the test binary afresh for the child, where a bare fork would carry over
    // only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithWorkPending(), testing::ExitedWithCode(0), "");
}

/// Exits while a job waits for something that only its cancellation ends, as a call over the bus does.
[[noreturn]] void exitWhileAJobWaitsToBeCancelled()
{
    const auto cancelled = std::make_shared<std::promise<void>>();
    // The hook is the one thing that ends the job's wait, so an exit that joined the threads
    // before calling it would hang.
    ThreadPool::instance().atStop([cancelled] { cancelled->set_value(); });
    const DispatchGroup started;
    started.enter();
    DispatchQueue::global().async([started, ended = cancelled->get_future().share()] {
        started.leave();
        ended.wait();
        // Written to stderr because the death test matches its pattern there; the line proves that
        // the job ran to its end.
        std::fputs("the job has ended\n", stderr);
    });
    started.wait();
    std::exit(0);
}

TEST(DispatchQueueDeathTest, AnExitCancelsWhatARunningJobWaitsOnAndLetsItEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileAJobWaitsToBeCancelled(), testing::ExitedWithCode(0), "the job has ended");
}

} // namespace
} // namespace parvelo
