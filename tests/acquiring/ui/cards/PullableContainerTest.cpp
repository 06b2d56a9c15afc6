/*
 * Puts content into a pullable container and checks the sheet's height and the rules by which a
 * drag, a tap or a change of content closes it. The container asks the content for its height and
 * for leave to close, and tells it before and after a closing by the user. The stub content
 * answers from plain fields and logs those two events, so tests change a field, act through the
 * mouse and compare heights and events. In these tests the sheet is 58 higher than its content, up
 * to 812 - 44 = 768.
 */
#include "kits/acquiring/ui/presentation/pullable/LoadingViewController.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerViewController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

class Content final : public PullableContainerContent {
public:
    int contentHeight() override { return height; }
    void pullableContainerWillCloseByUserInteraction() override { events.append("will"); }
    void pullableContainerDidCloseByUserInteraction() override { events.append("did"); }
    bool pullableContainerShouldCloseOnDownDragging() override { return mayClose; }
    bool pullableContainerShouldCloseOnDimmingViewTap() override { return mayClose; }

    // Gives a sheet of 342 + 58 = 400, the height from which most drags below start.
    int height = 342;
    bool mayClose = true;
    QStringList events;
};

class PullableContainerTest : public testing::Test {
protected:
    void show(std::shared_ptr<PullableContainerContent> shown)
    {
        container = std::make_shared<PullableContainerViewController>(std::move(shown));
        container->setSafeAreaInsets({0, 44, 0, 34});
        window.present(container);
    }

    [[nodiscard]] int sheetHeight() const { return container->customView()->dragView()->height(); }
    [[nodiscard]] ui::ScrollView& scrollView() const { return *container->customView()->scrollView(); }
    // A point 10 below the sheet's top edge: (100, 422) for a sheet of 400. It moves with the
    // height, so take it before the drag begins.
    [[nodiscard]] QPoint handle() const { return {100, 812 - sheetHeight() + 10}; }
    [[nodiscard]] bool isShown() const { return window.topViewController() == container; }

    test::ManualTime time;
    test::HostWindow window{{375, 812}};
    std::shared_ptr<Content> content = std::make_shared<Content>();
    std::shared_ptr<PullableContainerViewController> container;
};

TEST_F(PullableContainerTest, IsAsHighAsTheLoadingScreenAsks)
{
    const auto loading = std::make_shared<LoadingViewController>();
    loading->statusLabel()->setText("Ожидаем подтверждения платежа");
    show(loading);

    // 100 for the loading view plus 58.
    EXPECT_EQ(sheetHeight(), 158);
    EXPECT_EQ(loading->view()->size(), QSize(375, 100));
    EXPECT_FALSE(scrollView().isScrollEnabled());
    window.saveScreen("acquiring-loading-sheet");
}

TEST_F(PullableContainerTest, NewContentHeightCancelsADragAndTallContentScrolls)
{
    show(content);
    const QPoint start = handle();
    window.mouseDown(start);
    window.mouseMove(start + QPoint(0, 200));
    // The drag of 200 would close the sheet on release. A new height in the middle drops the drag,
    // so the later release decides nothing.
    content->height = 2000;
    content->pullableContainerContentHeightDidChange(*content);
    window.mouseUp(start + QPoint(0, 200));
    test::finishAnimations();

    EXPECT_TRUE(isShown());
    // 2000 is cut to what fits: 768 - 58 = 710. The rest is reached by scrolling.
    EXPECT_EQ(container->customView()->containerView()->height(), 710);
    EXPECT_EQ(sheetHeight(), 768);
    window.scroll({100, 400}, 100);
    EXPECT_GT(scrollView().contentOffset(), 0);
}

TEST_F(PullableContainerTest, ReleaseClosesByDistanceOrSpeed)
{
    const struct {
        int distance;
        std::chrono::milliseconds duration;
        bool closes;
    } cases[] = {{100, 1s, true}, {99, 66ms, false}, {60, 30ms, true}};

    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.distance);
        content = std::make_shared<Content>();
        show(content);
        ASSERT_EQ(sheetHeight(), 400);

        const QPoint start = handle();
        window.mouseDown(start);
        window.mouseMove(start + QPoint(0, drag.distance), drag.duration);
        window.mouseUp(start + QPoint(0, drag.distance));
        // "will" is sent at the release, while "did" has to wait for the end of the animation.
        EXPECT_EQ(content->events, drag.closes ? QStringList{"will"} : QStringList());
        test::finishAnimations();
        EXPECT_EQ(isShown(), !drag.closes);
        EXPECT_EQ(content->events.count("did"), drag.closes ? 1 : 0);
        // Clears the window for the next case, since the pull of 99 leaves its sheet up.
        container->dismissFromPresenter(false);
    }
}

TEST_F(PullableContainerTest, ResistsUpwardsAndWhenItMayNotClose)
{
    content->mayClose = false;
    show(content);
    // The sheet follows at half the distance and by 50 at most: 300 down gives 400 - 50, 60 up
    // gives 400 + 30, and 200 up gives 400 + 50.
    for (const auto& [distance, height] : {std::pair(300, 350), {-60, 430}, {-200, 450}}) {
        const QPoint start = handle();
        window.mouseDown(start);
        window.mouseMove(start + QPoint(0, distance));
        EXPECT_EQ(sheetHeight(), height);
        window.mouseUp(start + QPoint(0, distance));
        test::finishAnimations();
        EXPECT_EQ(sheetHeight(), 400);
    }
    EXPECT_TRUE(isShown());
}

TEST_F(PullableContainerTest, OnlyATapOutsideThatTheContentAllowsClosesIt)
{
    content->mayClose = false;
    show(content);
    window.clickAt({100, 100});
    window.press(Qt::Key_Escape);
    // From here on closing is allowed, so the next two clicks are ignored because they land on the
    // sheet, whose top is at 412.
    content->mayClose = true;
    window.clickAt({100, 600});
    window.clickAt(handle());
    EXPECT_EQ(content->events, QStringList());

    window.clickAt({100, 100});
    test::finishAnimations();
    EXPECT_FALSE(isShown());
    EXPECT_EQ(content->events, (QStringList{"will", "did"}));
}

TEST_F(PullableContainerTest, OnlyThePullPastTheTopOfAListMovesTheSheet)
{
    content->height = 2000;
    show(content);
    // The list has 300 to scroll back before it reaches its top.
    scrollView().setContentOffset(300);

    // The full sheet begins at y 44, so this point lies in the list and not on the handle.
    const QPoint start(100, 200);
    window.mouseDown(start);
    for (const int distance : {150, 300, 340}) {
        window.mouseMove(start + QPoint(0, distance), 80ms);
        // Pulls of 150 and 300 are used up by the list and leave 768. At 340 the 40 left over move
        // the sheet to 728, too little to close it on release.
        EXPECT_EQ(sheetHeight(), 768 - std::max(0, distance - 300));
    }
    window.mouseUp(start + QPoint(0, 340));
    test::finishAnimations();
    ASSERT_TRUE(isShown());
    EXPECT_EQ(sheetHeight(), 768);

    window.mouseDown(start);
    window.mouseMove(start + QPoint(0, 200), 80ms);
    // The list is already at its top after the first pull, so all of the 200 goes to the sheet.
    EXPECT_EQ(sheetHeight(), 568);
    window.mouseUp(start + QPoint(0, 200));
    test::finishAnimations();
    EXPECT_FALSE(isShown());
}

TEST_F(PullableContainerTest, APullOfAListCutShortIsDecidedLikeARelease)
{
    // The list starts at its top, so the whole distance pulls the sheet. At 250 or 40 in a second
    // the speed is too low to matter, and the distance alone decides.
    for (const auto& [distance, closes] : {std::pair(250, true), {40, false}}) {
        SCOPED_TRACE(distance);
        content = std::make_shared<Content>();
        content->height = 2000;
        show(content);

        const QPoint start(100, 200);
        window.mouseDown(start);
        window.mouseMove(start + QPoint(0, distance), 1s);
        // Both heights are over the limit, so the sheet's own height does not change, but the
        // report still ends the pull. The outcome is settled then, and the release that follows
        // must not add a second "will".
        content->height = 1500;
        content->pullableContainerContentHeightDidChange(*content);
        window.mouseUp(start + QPoint(0, distance));
        test::finishAnimations();

        EXPECT_EQ(isShown(), !closes);
        EXPECT_EQ(content->events.count("will"), closes ? 1 : 0);
        if (!closes) {
            EXPECT_EQ(sheetHeight(), 768);
            container->dismissFromPresenter(false);
        }
    }
}

} // namespace

} // namespace parvelo::acquiring
