#include "platform/core/dispatch/Timer.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/ManualTime.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TimerTest : public testing::Test {
protected:
    void record() { firedAt.push_back(start.msecsTo(time.now())); }

    test::ManualTime time;
    const QDateTime start = time.now();
    std::vector<qint64> firedAt;
};

TEST_F(TimerTest, AdvancingFiresDueWorkInOrderAcrossQueues)
{
    DispatchQueue::main().asyncAfter(400ms, [&] { record(); });
    DispatchQueue::global().asyncAfter(Seconds(0.1), [&] {
        record();
        DispatchQueue::main().asyncAfter(Seconds(0.2), [&] { record(); });
    });
    time.advance(Seconds(0.3));
    EXPECT_THAT(firedAt, ElementsAre(100, 300));
    time.advance(1h);
    EXPECT_THAT(firedAt, ElementsAre(100, 300, 400));
}

TEST_F(TimerTest, CancelledWorkLeavesTheClock)
{
    DispatchQueue::main().asyncAfter(std::chrono::years(2), [&] { record(); }).cancel();
    EXPECT_EQ(time.clock().pendingAlarmCount(), 0U);
}

TEST_F(TimerTest, SettingTheDateFiresNothing)
{
    DispatchQueue::main().asyncAfter(1s, [&] { record(); });
    time.clock().setNow(start.addDays(1));
    time.advance(500ms);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(time.now(), start.addDays(1).addMSecs(500));
}

TEST_F(TimerTest, RepeatsUntilItsOwnClosureDestroysIt)
{
    auto timer = std::make_unique<Timer>();
    timer->startRepeating(0s, 1s, [&] {
        if (firedAt.size() == 2) {
            timer.reset();
        }
        record();
    });
    time.advance(1min);
    EXPECT_THAT(firedAt, ElementsAre(0, 1000, 2000));
    EXPECT_EQ(time.clock().pendingAlarmCount(), 0U);
}

TEST_F(TimerTest, SkipsBeatsMissedDuringASlowFiring)
{
    Timer timer;
    timer.startRepeating(1s, [&] {
        record();
        if (firedAt.size() == 1) {
            time.advance(2500ms);
        }
    });
    time.advance(5s);
    EXPECT_THAT(firedAt, ElementsAre(1000, 4000, 5000));
}

TEST_F(TimerTest, StartingAgainReplacesTheSchedule)
{
    Timer timer;
    timer.startRepeating(0s, 1s, [&] { record(); });
    timer.startOnce(5s, [&] { record(); });
    EXPECT_TRUE(timer.isActive());
    time.advance(1min);
    EXPECT_THAT(firedAt, ElementsAre(5000));
    EXPECT_FALSE(timer.isActive());
}

} // namespace
} // namespace parvelo
