#include "ParveloSDK/Records/PaymentRecord.h"
#include "platform/core/time/ManualClock.h"

#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

const QDateTime wallNow = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

/// A record's paying deadline as the machine judges it, at `upFor` since its start.
struct Judgement {
    std::string name;
    /// The start of the machine at which the deadline was noted, with its moment on the machine's clock; none in a
    /// record of an older release.
    std::optional<QByteArray> notedBoot;
    seconds notedSinceBoot{};
    /// How far the deadline's wall time lies ahead of the wall clock now.
    seconds wallAhead{};
    seconds upFor{};
    bool isUnderWay = false;
};

const QByteArray thisBoot = "this-boot";
const QByteArray earlierBoot = "earlier-boot";
constexpr seconds day{86'400};
constexpr seconds hour{3'600};

class PayingDeadlineTest : public testing::TestWithParam<Judgement> {};

TEST_P(PayingDeadlineTest, IsJudgedOnTheMachinesClockWhileItStaysUpAndOnTheWallClockOnlyAcrossAStart)
{
    const Judgement& judgement = GetParam();
    const ManualClock clock(wallNow, BootTime{.bootId = thisBoot, .sinceBoot = judgement.upFor});
    PaymentRecord record{.paymentId = "700001"};
    record.payingDeadline = PayingDeadline{.wallTime = wallNow.addSecs(judgement.wallAhead.count())};
    if (judgement.notedBoot) {
        record.payingDeadline->bootTime =
            BootTime{.bootId = *judgement.notedBoot, .sinceBoot = judgement.notedSinceBoot};
    }
    EXPECT_EQ(record.isPayingRequestUnderWay(clock), judgement.isUnderWay);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PayingDeadlineTest,
    testing::Values(
        // The wall clock was moved after the note: ahead, a day ahead, back.
        Judgement{"SameStartWallClockAnHourAhead", thisBoot, seconds(100), -hour, seconds(90), true},
        Judgement{"SameStartWallClockADayAhead", thisBoot, seconds(100), -day, seconds(99), true},
        Judgement{"SameStartWallClockAnHourBack", thisBoot, seconds(100), hour, seconds(101), false},
        Judgement{"SameStartAtItsDeadline", thisBoot, seconds(100), seconds(0), seconds(100), true},
        Judgement{"SameStartFurtherAheadThanAnyWindow", thisBoot, seconds(1000), seconds(-1), seconds(100), false},
        // Across a start of the machine, the wall clock is all there is, but no more than the window has passed.
        Judgement{"JustStartedBeforeTheWallDeadline", earlierBoot, seconds(5000), seconds(30), seconds(10), true},
        Judgement{"JustStartedPastTheWallDeadline", earlierBoot, seconds(5000), seconds(-1), seconds(10), false},
        Judgement{"UpForLongerThanAnyWindow", earlierBoot, seconds(5000), seconds(30), seconds(70), false},
        Judgement{"JustStartedWithAWrongClock", earlierBoot, seconds(5000), day, seconds(10), true},
        Judgement{"OlderReleaseBeforeTheWallDeadline", std::nullopt, {}, seconds(30), seconds(1000), true},
        Judgement{"OlderReleasePastTheWallDeadline", std::nullopt, {}, seconds(-1), seconds(1000), false},
        Judgement{"OlderReleaseWithAWrongClock", std::nullopt, {}, day, seconds(1000), false},
        Judgement{"OlderReleaseWithAWrongClockJustStarted", std::nullopt, {}, day, seconds(10), true}),
    [](const auto& each) { return each.param.name; });

TEST(PayingDeadlineTest, IsNotedOnBothClocksAndNoFurtherAheadThanTheLongestWindow)
{
    const ManualClock clock(wallNow, BootTime{.bootId = thisBoot, .sinceBoot = seconds(500)});
    EXPECT_EQ(payingDeadlineAt(wallNow.addSecs(45), clock),
              (PayingDeadline{.wallTime = wallNow.addSecs(45), .bootTime = BootTime{thisBoot, seconds(545)}}));
    const PayingDeadline far = payingDeadlineAt(wallNow.addSecs(day.count()), clock);
    EXPECT_EQ(far.wallTime, wallNow.addMSecs(PaymentRecord::longestPayingWindow.count()));
    EXPECT_EQ(far.bootTime->sinceBoot, seconds(500) + PaymentRecord::longestPayingWindow);
}

} // namespace
} // namespace parvelo::test
