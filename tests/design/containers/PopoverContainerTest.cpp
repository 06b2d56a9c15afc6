/*
 * Checks a sheet that slides between a reduced and an expanded position over a parent screen. The
 * fixture presents the screen and builds a sheet around a list long enough to scroll; tests then
 * drag, resize, dismiss or destroy, and read the sheet's top edge. Animations last 0.3 seconds on
 * a manual clock, so advancing 0.1 stops one midway. Completions are counted to show that they run
 * once even if the parent disappears.
 */
#include "kits/design/containers/BRMPopoverContainer.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace parvelo::design {

namespace {

using State = BRMPopoverContainer::State;

constexpr int reducedTop = test::phoneSize.height() - 300;
constexpr int expandedTop = 40;

class PopoverContainerTest : public ::testing::Test {
protected:
    PopoverContainerTest()
    {
        auto* rows = new QVBoxLayout(list->contentView());
        // Forty rows of 40 make at least 1600 points, more than the sheet shows, so the list has
        // something to scroll.
        for (int number = 1; number <= 40; ++number) {
            auto* row = new ui::Label(QString("Вариант %1").arg(number));
            row->setFixedHeight(40);
            rows->addWidget(row);
        }
        popover->loadViewIfNeeded();
        screen->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        screen->view()->setBackgroundColor(Qt::white);
        host.present(screen);
    }

    void present(bool reduced)
    {
        popover->presentIn(*screen, reduced, true);
        test::finishAnimations();
    }

    void dragList(int distance)
    {
        // Starts 150 below the sheet's current top, inside the list, so sheet and list both could
        // claim the drag.
        host.drag({200, top() + 150}, {0, distance});
        test::finishAnimations();
    }

    int top() const { return popover->view()->y(); }

    /// Leaves the sheet to be owned by its parent screen alone, and destroys that screen.
    void destroyScreenAndSheet()
    {
        // A weak pointer watches the sheet without keeping it alive; it must have expired once the
        // screen, its last owner, is gone.
        const std::weak_ptr<BRMPopoverContainer> container = popover;
        popover.reset();
        screen->dismiss(false);
        screen.reset();
        test::finishAnimations();
        test::runMainLoop();
        EXPECT_TRUE(container.expired());
    }

    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    ui::ScrollView* list = new ui::ScrollView;
    std::shared_ptr<BRMPopoverContainer> popover = std::make_shared<BRMPopoverContainer>(
        [this] { return list; }, BRMPopoverContainer::Configuration{300, expandedTop, Seconds(0.3), 24, 100},
        BRMPopoverContainer::Style{16, Qt::white, Qt::lightGray, {32, 4}, ShadowStyle::standard()});
};

TEST_F(PopoverContainerTest, ADragChangesTheStateFromExactlyTheShiftOn)
{
    present(true);
    host.saveScreen("design-popover");

    // Each step starts from where the previous one ended. A drag of 99 springs back and one of 100
    // switches; the last, downwards from the reduced position, changes nothing.
    const std::pair<int, int> steps[] = {
        {-99, reducedTop}, {-100, expandedTop}, {99, expandedTop}, {100, reducedTop}, {120, reducedTop}};
    for (const auto& [distance, expectedTop] : steps) {
        dragList(distance);
        EXPECT_EQ(top(), expectedTop) << distance;
        EXPECT_EQ(list->contentOffset(), 0) << distance;
    }
}

TEST_F(PopoverContainerTest, AScrolledListScrollsInsteadOfMovingTheSheet)
{
    present(false);

    // Scrolling up by 140 and back by 120 leaves 20. The downward drag is used up by the list, so
    // the sheet stays expanded.
    dragList(-140);
    dragList(120);

    EXPECT_EQ(list->contentOffset(), 20);
    EXPECT_EQ(popover->state(), State::expanded);

    popover->dismiss();
    // The dismissal has begun but its animation has not been finished; the list still scrolls,
    // from 20 to 80.
    host.drag({200, top() + 150}, {0, -60});
    EXPECT_EQ(list->contentOffset(), 80);
}

TEST_F(PopoverContainerTest, FollowsTheFingerAndTheParentsSize)
{
    present(true);
    host.mouseDown({200, reducedTop + 10});
    host.mouseMove({200, reducedTop - 40});
    EXPECT_EQ(top(), reducedTop - 50);
    // A move of 50 is below the shift of 100, so the sheet returns to its reduced place. After the
    // resize that is 700 - 300 = 400.
    host.mouseUp({200, reducedTop - 40});
    test::finishAnimations();

    host.resize({360, 700});
    EXPECT_EQ(top(), 400);
    EXPECT_EQ(popover->view()->width(), 360);
}

TEST_F(PopoverContainerTest, DismissalRemovesTheSheetUnlessItIsPresentedAgainMeanwhile)
{
    int completions = 0;
    const auto count = [&] { ++completions; };
    // Nothing has been presented yet, and this completion stays uncalled through the presentation
    // that follows.
    popover->dismiss(count);
    present(true);
    EXPECT_EQ(completions, 0);

    popover->dismiss();
    // Presenting again before the slide out has finished has to call off the removal, or the list
    // would vanish afterwards.
    present(true);
    EXPECT_TRUE(list->isVisible());

    popover->dismiss(count);
    test::finishAnimations();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popover->parent());
    EXPECT_FALSE(list->isVisible());
}

TEST_F(PopoverContainerTest, APresentationCompletesWhenTheParentScreenIsDestroyedOnTheWay)
{
    int completions = 0;
    popover->presentIn(*screen, true, true, [&] { ++completions; });
    time.advance(Seconds(0.1));

    destroyScreenAndSheet();
    EXPECT_EQ(completions, 1);
}

TEST_F(PopoverContainerTest, ADismissalCompletesOnceWhenTheParentScreenIsDestroyedOnTheWay)
{
    present(true);
    int completions = 0;
    popover->dismiss([&] { ++completions; });
    time.advance(Seconds(0.1));

    destroyScreenAndSheet();
    EXPECT_EQ(completions, 1);
}

TEST_F(PopoverContainerTest, ASheetThatOutlivesItsParentScreenStillCompletesItsDismissalOnce)
{
    present(true);
    int completions = 0;
    popover->dismiss([&] { ++completions; });
    time.advance(Seconds(0.1));

    // The fixture keeps its own pointer to the sheet here, so the sheet survives its parent and
    // must still finish, leave the parent and hide.
    screen->dismiss(false);
    screen.reset();
    test::finishAnimations();
    test::runMainLoop();

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popover->parent());
    EXPECT_FALSE(popover->view()->isVisible());
}

} // namespace

} // namespace parvelo::design
