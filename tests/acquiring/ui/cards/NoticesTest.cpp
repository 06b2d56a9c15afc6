/*
 * Checks when alerts and snackbars go away or run their queued work. An alert is presented over
 * the window's root controller with a callback that counts dismissals; tests then move the clock,
 * press or present something else, and read the running count. The snackbar test needs no clock
 * and watches the order of its callbacks.
 */
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/acquiring/ui/presentation/notices/AcquiringAlertViewController.h"
#include "kits/acquiring/ui/presentation/notices/SnackbarViewController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

class NoticesTest : public testing::Test {
protected:
    void showAlert(Seconds autoCloseTime)
    {
        AcquiringAlertViewController::create()->present(
            *window.rootViewController(), "Ошибка", alert_icon::Cancel(), [this] { ++dismissals; }, autoCloseTime);
        test::finishAnimations();
    }

    // Finishes the animations too, so a closing that has just begun is counted. Returns the total
    // so far, not the number within this span.
    int dismissalsAfter(Seconds span)
    {
        time.advance(span);
        test::finishAnimations();
        return dismissals;
    }

    test::ManualTime time;
    test::HostWindow window;
    int dismissals = 0;
};

TEST_F(NoticesTest, AlertClosesAfterThreeSecondsWhateverTimeItIsGiven)
{
    showAlert(10s);
    EXPECT_EQ(window.find<ui::ImageView>("alertIcon")->image(), asset::cancel.image());
    window.saveScreen("acquiring-alert");
    EXPECT_EQ(dismissalsAfter(2900ms), 0);
    // The alert was given 10 s, yet it closes between 2.9 s and 3.1 s.
    EXPECT_EQ(dismissalsAfter(200ms), 1);
}

TEST_F(NoticesTest, AlertWithoutATimeWaitsForATapOutside)
{
    showAlert(0s);
    EXPECT_EQ(dismissalsAfter(60s), 0);
    window.clickAt({20, 20});
    // Still one after another minute, so the tap is not counted twice.
    EXPECT_EQ(dismissalsAfter(60s), 1);
}

TEST_F(NoticesTest, HeldAlertClosesOnRelease)
{
    showAlert(3s);
    const QPoint card = window.widget()->rect().center();
    window.mouseDown(card);
    // The 3 s run out while the card is held. The closing is put off until the release, which then
    // needs no further time.
    EXPECT_EQ(dismissalsAfter(5s), 0);
    window.mouseUp(card);
    EXPECT_EQ(dismissalsAfter(0s), 1);
}

TEST_F(NoticesTest, AlertDoesNotTakeALaterScreenDownWithIt)
{
    showAlert(3s);
    const auto later = std::make_shared<ui::ViewController>();
    window.present(later);
    // Closing the alert now would remove the screen above it as well, so it waits until that
    // screen has left.
    EXPECT_EQ(dismissalsAfter(5s), 0);
    EXPECT_EQ(window.topViewController(), later);

    later->dismissFromPresenter(false);
    EXPECT_EQ(dismissalsAfter(0s), 1);
}

TEST_F(NoticesTest, SnackbarRunsEarlyAnimationsOnceItHasAppeared)
{
    const auto snackbar = std::make_shared<SnackbarViewController>();
    QString order;
    snackbar->runWhenAppeared([&] { order += "a"; });
    snackbar->runWhenAppeared([&] { order += "b"; });
    EXPECT_EQ(order, "");

    window.present(snackbar);
    snackbar->dismissFromPresenter(false);
    // The second appearance must not repeat a and b; c runs at once because the snackbar is
    // already there.
    window.present(snackbar);
    snackbar->runWhenAppeared([&] { order += "c"; });
    EXPECT_EQ(order, "abc");
}

} // namespace

} // namespace parvelo::acquiring
