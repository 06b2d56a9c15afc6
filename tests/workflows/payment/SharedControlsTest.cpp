/*
 * Checks the look and the taps of the main button in its states, and the movement of the spinner's
 * bars. Both tests hold a manual clock, so a bar's place is read at an exact moment.
 */
#include "ParveloSDK/Theme/Controls/CTAButtonView.h"
#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <chrono>
#include <gtest/gtest.h>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;

TEST(CTAButtonViewTest, OnlyTheNormalStateTakesTapsAndOnlyLoadingSpins)
{
    using enum CTAButtonView::State;
    ManualTime time;
    HostWindow host;
    auto* button = new CTAButtonView;
    button->setFixedHeight(CTAButtonView::standardHeight);
    host.showView(button);
    EXPECT_FALSE(button->spinner()->isVisible());

    // Loading comes twice in a row and is left both for inactive and for normal, so a repeated
    // state and each way out of the spinning are covered.
    for (const auto state : {loading, loading, inactive, loading, normal}) {
        int taps = 0;
        button->onTap = [&taps] { ++taps; };
        button->setState(state);
        finishAnimations();
        host.clickAt(host.frameOf(button).center());

        EXPECT_EQ(taps, state == normal ? 1 : 0);
        EXPECT_EQ(button->spinner()->isVisible(), state == loading);
        EXPECT_EQ(button->spinner()->isAnimating(), state == loading);
        EXPECT_EQ(button->titleColor().light().alpha(), state == loading ? 0 : 255);
    }
}

TEST(ParveloSpinnerTest, TheBarsMoveInAWaveAndRestWhenStopped)
{
    constexpr double rest = ParveloSpinner::barTravel;
    constexpr double tolerance = 0.01;
    ManualTime time;
    ParveloSpinner spinner;

    spinner.startAnimating();
    spinner.stopAnimating();
    // Time passes after the stop, so a bar that still moved would have left its resting place.
    time.advance(300ms);
    EXPECT_EQ(spinner.barFrame(0).top(), rest);

    spinner.startAnimating();
    time.advance(0s);
    time.advance(312500us);
    // A start while the bars already move must not begin the wave anew.
    spinner.startAnimating();
    EXPECT_NEAR(spinner.barFrame(0).top(), 0, tolerance);
    EXPECT_NEAR(spinner.barFrame(3).top(), rest, 0.5);

    // 3125 ms after the start, bar 0 is at the far end of its path, which runs from 0 to twice the
    // rest.
    time.advance(2500ms + 312500us);
    EXPECT_NEAR(spinner.barFrame(0).top(), 2 * rest, tolerance);

    spinner.stopAnimating();
    EXPECT_EQ(spinner.barFrame(0).top(), rest);
}

} // namespace

} // namespace parvelo::test
