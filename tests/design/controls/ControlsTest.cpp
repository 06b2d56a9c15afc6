/*
 * Puts buttons, spinners and a loader on a test page, drives them with simulated mouse input and a
 * clock advanced by hand, and checks titles, colours, scales and drawn pixels. Widgets that need
 * the screen go through place(), after which host delivers the clicks and time decides how far an
 * animation has got. Expected values therefore belong to exact moments, and the order of input,
 * clock step and check matters.
 */
#include "kits/design/buttons/BRMButton.h"
#include "kits/design/buttons/BiggestTouchAreaButton.h"
#include "kits/design/layout/Pinning.h"
#include "kits/design/spinners/ActivityIndicatorView.h"
#include "kits/design/spinners/BDKActivityIndicatorView.h"
#include "kits/design/spinners/LoaderTitleView.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

using namespace std::chrono_literals;
using ui::ControlState;

BRMButton::Style primaryStyle()
{
    BRMButton::Style style;
    style.applyPrimaryColors();
    return style;
}

class ControlsTest : public test::TextScreenFixture {
protected:
    // The page becomes the parent and so deletes the widget, which lets callers pass a bare new.
    // Qt hides a widget when its parent changes, so show() has to come after setParent().
    template <class Widget>
    Widget* place(Widget* widget, const QRect& frame)
    {
        widget->setParent(page);
        widget->setGeometry(frame);
        widget->show();
        return widget;
    }

    const QRect row{16, 16, 358, 56};
    const CircleSpinnerStyle spinnerStyle{.lineColor = Qt::black, .padding = 8, .diameter = 24};
};

TEST_F(ControlsTest, AButtonTakesItsLookFromItsStateAndTapsOnlyWhileEnabled)
{
    auto* button = place(new BRMButton(primaryStyle(), {"Далее", {}, {{ControlState::disabled, "Ждите"}}}), row);
    int taps = 0;
    button->tapBlock = [&] { ++taps; };

    // Press and release are sent separately so that the pressed colour can be read in between.
    // Together they make the one tap counted below; the click on the disabled button adds none.
    host.mouseDown(row.center());
    EXPECT_EQ(button->backgroundColor(), ui::Color::rgb(0x156ED4));
    host.mouseUp(row.center());
    EXPECT_EQ(button->backgroundColor(), ui::Color::rgb(0x428BF9));

    button->setEnabled(false);
    host.clickAt(row.center());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->currentAttributedTitle().text, "Ждите");

    auto style = primaryStyle();
    // With no entry for the disabled state the button gets an empty colour, not the one of its
    // normal state.
    style.backgroundColors.erase(ControlState::disabled);
    button->apply(style);
    EXPECT_EQ(button->backgroundColor(), ui::Color());
}

TEST_F(ControlsTest, ASubtitleNeedsAStyleAndBorrowsTheTitlesColour)
{
    auto style = primaryStyle();
    BRMButton button(style, {"Оплатить", "1 250 ₽"});
    EXPECT_EQ(button.currentAttributedTitle().text, "Оплатить\n1 250 ₽");
    // The last run belongs to the subtitle, so this reads the colour the subtitle ended up with.
    EXPECT_EQ(button.currentAttributedTitle().runs.back().attributes.color, ui::Color(Qt::white));

    // Without a subtitle style the second line is left out of the title, although the button was
    // given its text.
    style.subtitleStyle.reset();
    button.apply(style);
    EXPECT_EQ(button.currentAttributedTitle().text, "Оплатить");
}

TEST_F(ControlsTest, APressReversedHalfwayTakesHalfTheTimeBack)
{
    auto style = primaryStyle();
    style.pressedScale = 0.9;
    auto* button = place(new BRMButton(style, {"Далее"}), row);

    button->setHighlighted(true);
    // The press scales from 1 to 0.9. After 48 ms the scale is 1 − 0.1 × 0.48 = 0.952, as in a
    // linear press of 100 ms. Going back has to take about the 48 ms already spent, so 49 ms are
    // enough to reach exactly 1.
    time.advance(48ms);
    button->setHighlighted(false);
    EXPECT_NEAR(button->transform().scale, 0.952, 0.001);
    time.advance(49ms);
    EXPECT_EQ(button->transform().scale, 1);
}

TEST_F(ControlsTest, ASmallButtonTakesPressesAroundItselfFromWhatLiesBehind)
{
    // Later siblings lie on top, so creation order sets the stacking: behind, button, inFront.
    auto* behind = place(new ui::Control, {0, 0, 390, 300});
    auto* button = place(new BiggestTouchAreaButton, {100, 100, 44, 44});
    auto* inFront = place(new ui::Control, {150, 100, 44, 44});
    QStringList taps;
    behind->onTap = [&] { taps << "behind"; };
    button->onTap = [&] { taps << "button"; };
    inFront->onTap = [&] { taps << "front"; };

    // The button starts at x = 100. A click at 120 is inside it, 81 is 19 points to its left and
    // still counts, and 79 is 21 points away and falls through. At 155 the control in front wins,
    // though the button's edge is only about 12 points away.
    for (const int x : {120, 81, 79, 155}) {
        host.clickAt({x, 120});
    }
    // A fully transparent button gives up its surrounding area too: the same point, 81, now
    // reaches the control behind.
    button->setAlpha(0);
    host.clickAt({81, 120});

    EXPECT_EQ(taps, QStringList({"button", "button", "behind", "front", "behind"}));
}

TEST_F(ControlsTest, ASpinnerTurnsWhileOnScreen)
{
    auto* spinner = place(new BDKActivityIndicatorView(spinnerStyle), {0, 0, 32, 32});
    const auto isInked = [&](QPoint point) { return page->grab().toImage().pixelColor(point).lightness() < 128; };
    page->setBackgroundColor(Qt::white);
    // The view measures 24 + 8 = 32, which leaves 4 points on each side of the circle. It spans
    // rows 4 to 27, and these two points lie on its line.
    const QPoint top(16, 4);
    const QPoint bottom(16, 27);
    EXPECT_EQ(spinner->sizeHint(), QSize(32, 32));

    // A third of the circle, which starts a quarter turn from the top.
    time.advance(500ms);
    EXPECT_TRUE(isInked(bottom));
    EXPECT_FALSE(isInked(top));

    // Hiding the parent is enough to stop the spinner, and showing it starts the spinner again
    // with no call to the spinner itself.
    page->hide();
    EXPECT_FALSE(spinner->isAnimating());
    page->show();
    EXPECT_TRUE(spinner->isAnimating());
}

TEST_F(ControlsTest, ASpinnerShowsSomeOfItsCircleAtEveryMoment)
{
    auto* spinner = place(new BDKActivityIndicatorView(spinnerStyle), {0, 0, 32, 32});
    const auto inkedPixels = [&] {
        const QImage image = page->grab(spinner->geometry()).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        return count;
    };
    page->setBackgroundColor(Qt::white);

    // As it starts, with no time gone by: a still clock must not leave an empty button behind.
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_GT(inkedPixels(), 0);

    // Where the line has just been erased, one cycle of the stroke later.
    time.advance(3s - 1ms);
    EXPECT_GT(inkedPixels(), 0);
    time.advance(1ms);
    EXPECT_GT(inkedPixels(), 0);
}

TEST_F(ControlsTest, ASpinnerStopsOnlyWhenItsFadeIsNotCutShort)
{
    auto* spinner = place(new BDKActivityIndicatorView(spinnerStyle), {0, 0, 32, 32});

    // The restart comes 100 ms into the fade. The second that follows gives the abandoned fade
    // time to end, and its end must not stop the spinner or leave it faint.
    spinner->stopAnimation(true);
    time.advance(100ms);
    spinner->startAnimation(false);
    time.advance(1s);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->circleOpacity(), 1);

    spinner->stopAnimation(true);
    time.advance(300ms);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_EQ(spinner->circleOpacity(), 0);
}

TEST_F(ControlsTest, ALoadersTitleStandsBesideItsSpinner)
{
    auto floating = primaryStyle();
    floating.shadowStyle = ShadowStyle::standard();
    floating.subtitleStyle->font = ui::systemFont(12);
    place(new BRMButton(floating, {"Оплатить", "1 250 ₽ сегодня"}), row);
    place(new BRMButton(primaryStyle(), {"Далее"}), row.translated(0, 80))->setEnabled(false);

    auto* loader = place(new LoaderTitleView, {16, 180, 358, 40});
    loader->configure({.title = {.data = {"Проверяем платёж"}}});
    auto* spinner = new ActivityIndicatorView(spinnerStyle, loader->loaderHolderView());
    pinToSuperview(*spinner);
    settle();
    // A fixed step puts the spinner at a known point of its turn before the screen is saved.
    time.advance(1100ms);

    EXPECT_EQ(loader->titleLabelView()->x(), 52);
    host.saveScreen("design-controls");
}

} // namespace

} // namespace parvelo::design
