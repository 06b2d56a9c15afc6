/*
 * Presents and dismisses a screen through a custom animator, stepping the clock to read the
 * screen's position, the tint and the picture of the page behind it. Transitions hands the same
 * animator to both directions, so the tests can inspect its views while the screen is up. A black
 * view at the top of the page gives that picture an edge, which tells a blurred copy from a sharp
 * one.
 */
#include "kits/design/popup/BRMPresentingAnimator.h"
#include "platform/ui/presentation/TransitioningDelegate.h"
#include "platform/ui/screens/ViewController.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

using namespace std::chrono_literals;
using Animator = BRMPresentingAnimator;

// The mode is switched to dismiss just before the animator is handed out for leaving and is not
// set back here, so each test makes its own Transitions.
struct Transitions : ui::TransitioningDelegate {
    std::shared_ptr<ui::TransitionAnimator> animationControllerForPresented() override { return animator; }
    std::shared_ptr<ui::TransitionAnimator> animationControllerForDismissed() override
    {
        animator->mode = Animator::Mode::dismiss;
        return animator;
    }

    std::shared_ptr<Animator> animator =
        std::make_shared<Animator>(350ms, Animator::Mode::present, Animator::Style{0.4, Qt::black});
};

using PresentingAnimatorTest = test::TextScreenFixture;

TEST_F(PresentingAnimatorTest, SlidesInOverABlurredPictureAndLeavesFaster)
{
    add<ui::View>(100)->setBackgroundColor(Qt::black);
    const auto transitions = std::make_shared<Transitions>();
    const Animator& animator = *transitions->animator;
    const auto screen = std::make_shared<ui::ViewController>();
    screen->setModalPresentationStyle(ui::ModalPresentationStyle::custom);
    screen->setTransitioningDelegate(transitions);

    host.topViewController()->present(screen, true);
    settle();
    // The screen begins one full height down, just below the visible area.
    EXPECT_EQ(screen->view()->y(), test::phoneSize.height());
    time.advance(350ms);
    EXPECT_EQ(screen->view()->y(), 0);
    EXPECT_FALSE(screen->isBeingPresented());
    EXPECT_DOUBLE_EQ(animator.tintView()->alpha(), 0.4);
    EXPECT_EQ(animator.blurredImageView()->alpha(), 1);
    // Row 116 lies just below the black view. Blurring mixes black and white there into a middle
    // grey, near 128.
    EXPECT_NEAR(animator.blurredImageView()->image().toBitmap().pixelColor(100, 116).lightness(), 128, 30);

    screen->dismiss(true);
    // After 96 ms the screen is 0.48 of the way down, since 96 / 200 = 0.48. Another 104 ms
    // complete the 200 ms, against 350 ms for coming in.
    time.advance(96ms);
    EXPECT_NEAR(screen->view()->y(), test::phoneSize.height() * 0.48, 1);
    time.advance(104ms);
    EXPECT_FALSE(screen->presentingViewController());
}

TEST_F(PresentingAnimatorTest, ATransparentBackgroundIsTheSharpPictureAtTheStylesOpacity)
{
    add<ui::View>(100)->setBackgroundColor(Qt::black);
    const auto transitions = std::make_shared<Transitions>();
    // The style is changed before presenting, as the picture is made for the transition.
    transitions->animator->style.backgroundType = Animator::BackgroundType::transparent;
    const auto screen = std::make_shared<ui::ViewController>();
    screen->setModalPresentationStyle(ui::ModalPresentationStyle::custom);
    screen->setTransitioningDelegate(transitions);

    host.topViewController()->present(screen, true);
    settle();
    time.advance(350ms);

    const Animator& animator = *transitions->animator;
    EXPECT_DOUBLE_EQ(animator.tintView()->alpha(), 0.4);
    const QImage picture = animator.blurredImageView()->image().toBitmap();
    // Where the blurred picture is grey, this one is still black above and white below.
    for (const auto& [y, lightness] : {std::pair{86, 0}, {116, 255}}) {
        const QColor seen = picture.pixelColor(100, y);
        EXPECT_EQ(seen.lightness(), lightness) << y;
        // The opacity is in the pixels of the picture: 0.4 × 255 = 102.
        EXPECT_NEAR(seen.alpha(), 0.4 * 255, 1) << y;
    }
}

} // namespace

} // namespace parvelo::design
