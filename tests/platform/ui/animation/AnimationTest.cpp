/*
 * Checks animations against a clock that moves when a test advances it, so the values and
 * completions are exact. The fixture animates one number on an owner object and records how each
 * animation ended. An owner and a key together identify an animation, which is what lets a later
 * one replace an earlier one.
 */
#include "platform/ui/animation/Animation.h"

#include "tests/support/ManualTime.h"

#include <QObject>
#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class AnimationTest : public testing::Test {
protected:
    // Starts from the current value, so a second call continues from wherever the first one had
    // got to.
    void animateTo(double target, const ui::Timing& timing)
    {
        ui::animateValue(
            owner.get(), "value", value, target, timing, [this](double current) { value = current; },
            [this](bool finished) { completions.push_back(finished); });
    }

    ManualTime time;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    double value = 0;
    std::vector<bool> completions;
};

TEST_F(AnimationTest, FollowsTheClockAndEndsExactlyOnTime)
{
    // After the delay of 100 ms, linear progress reaches 50 at 260 ms and 100 at 420 ms. The clock
    // is read at 261 and 421.
    animateTo(100, {320ms, ui::Curve::linear(), 100ms});
    time.advance(100ms);
    EXPECT_EQ(value, 0);
    time.advance(161ms);
    EXPECT_NEAR(value, 50, 0.1);
    EXPECT_THAT(completions, IsEmpty());
    time.advance(160ms);
    EXPECT_EQ(value, 100);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_FALSE(ui::hasRunningAnimations());
}

TEST_F(AnimationTest, ASupersededAnimationCompletesUnfinished)
{
    animateTo(100, {300ms});
    time.advance(100ms);
    // With no duration the value is set inside the call, but both completions wait for the clock.
    // The replaced animation reports false before the new one reports true.
    animateTo(-5, {0ms});
    EXPECT_EQ(value, -5);
    EXPECT_THAT(completions, IsEmpty()) << "no completion runs inside the call";
    time.advance(1s);
    EXPECT_EQ(value, -5);
    EXPECT_THAT(completions, ElementsAre(false, true));
}

TEST_F(AnimationTest, DiesWithItsOwnerEvenInsideAStep)
{
    animateTo(100, {300ms});
    // The key differs, so both animations run side by side. Destroying the owner during a step
    // must end both without calling either completion.
    ui::animate(
        owner.get(), "fatal", {10ms}, [this](double) { owner.reset(); }, [](bool) { FAIL(); });
    time.advance(1s);
    EXPECT_THAT(completions, IsEmpty());
    EXPECT_FALSE(ui::hasRunningAnimations());
}

TEST(CurveTest, HasTheShapeItsNameSays)
{
    EXPECT_LT(ui::Curve::easeIn().progressAt(0.5), 0.4);
    EXPECT_GT(ui::Curve::easeOut().progressAt(0.5), 0.6);
    EXPECT_NEAR(ui::Curve::easeInOut().progressAt(0.5), 0.5, 0.01);

    // Samples progress from 0 to 0.99. A peak above 1 means the curve overshoots, which a spring
    // of 0.5 must do and one of 1 must not.
    const auto peak = [](const ui::Curve& curve) {
        double highest = 0;
        for (int percent = 0; percent < 100; ++percent)
            highest = std::max(highest, curve.progressAt(percent / 100.0));
        return highest;
    };
    EXPECT_GT(peak(ui::Curve::spring(0.5)), 1.1);
    EXPECT_LE(peak(ui::Curve::spring(1)), 1);
    EXPECT_NEAR(ui::Curve::spring(0.8, 2).progressAt(0.99), 1, 0.002);
}

} // namespace
} // namespace parvelo::test
