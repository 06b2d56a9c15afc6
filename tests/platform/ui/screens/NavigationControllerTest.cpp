/*
 * Checks a stack of screens inside a NavigationController: the order of the appearance hooks on a
 * push and a pop, the bar that shows the top screen's item, and the swipe that goes back. The
 * fixture presents a controller with one root screen, whose hooks a test takes out of the way with
 * a first settle() where it compares later ones.
 */
#include "platform/ui/navigation/NavigationController.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/screens/AreaGeometry.h"
#include "tests/support/ProbeScreen.h"

namespace parvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NavigationControllerTest : public ProbeScreenTest {
protected:
    NavigationControllerTest() { window.present(navigation); }

    std::shared_ptr<ProbeScreen> root = screen("root");
    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>(root);
};

TEST_F(NavigationControllerTest, PushAndPopReportInOrderAndReleaseThePoppedScreen)
{
    EXPECT_THAT(settle(), ElementsAre("root.willAppear", "root.didAppear"));
    navigation->pushViewController(screen("b"), true);
    // Held weakly, so that expired() after the pop shows that nothing else has kept the screen.
    const std::weak_ptr<ui::ViewController> b = navigation->topViewController();
    EXPECT_THAT(settle(), ElementsAre("root.willDisappear", "b.willAppear", "root.didDisappear", "b.didAppear"));
    // The bar's 56 pixels and the sheet's inset push the view down, and so are also taken off its
    // height.
    EXPECT_EQ(window.frameOf(b.lock()->view()), QRect(0, ui::sheetTopInset + 56, 390, 844 - ui::sheetTopInset - 56));
    EXPECT_FALSE(window.shows("root"));

    window.click("Назад");
    EXPECT_THAT(settle(), ElementsAre("b.willDisappear", "root.willAppear", "b.didDisappear", "root.didAppear"));
    EXPECT_TRUE(b.expired());
    EXPECT_THAT(window.texts(), ElementsAre("root"));

    // The root is all that is left, so a further pop is ignored and calls no hook.
    navigation->popViewController(true);
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(NavigationControllerTest, ChangesDuringATransitionKeepTheHooksBalanced)
{
    settle();
    const auto b = screen("b");
    // b pushes c while b's own push is still under way, and the dismissal is asked for right
    // after. c is turned back before it has fully appeared, so its willAppear is closed by
    // willDisappear and didDisappear, with no didAppear.
    b->onWillAppear = [&] { navigation->pushViewController(screen("c"), true); };
    navigation->pushViewController(b, true);
    navigation->dismiss(true);

    EXPECT_THAT(settle(),
                ElementsAre("root.willDisappear", "b.willAppear", "root.didDisappear", "b.didAppear", "b.willDisappear",
                            "c.willAppear", "c.willDisappear", "b.didDisappear", "c.didDisappear"));
}

TEST_F(NavigationControllerTest, TheBarFollowsTheTopScreensItem)
{
    root->navigationItem().setTitleView(new ui::Label("logo"));
    const auto b = screen("b");
    const auto done = std::make_shared<ui::BarButtonItem>("Готово", noting("done"));
    b->navigationItem().setTitle("Карты для оплаты");
    b->navigationItem().setRightBarButtonItem(done);
    navigation->pushViewController(b, false);
    settle();
    EXPECT_THAT(window.texts(), ElementsAre("Назад", "Карты для оплаты", "Готово", "b"));

    window.click("Готово");
    // The item changes while its screen is on show, and the bar must follow: two clicks, one
    // event.
    done->setEnabled(false);
    window.click("Готово");
    EXPECT_THAT(settle(), ElementsAre("done"));

    navigation->popToRootViewController(false);
    EXPECT_THAT(window.texts(), ElementsAre("logo", "root"));

    window.resize(desktopSize);
    const auto stacked = std::make_shared<ui::NavigationController>(screen("first"));
    // b was popped from the first stack above, so it can go into another.
    b->navigationItem().setRightBarButtonItem(ui::BarButtonItem::close({}));
    stacked->pushViewController(b, false);
    window.present(stacked);
    window.saveScreen("ui-stacked-sheets");
}

TEST_F(NavigationControllerTest, AnEdgeSwipeGoesBackOnlyWhereTheBackButtonWould)
{
    const auto b = screen("b");
    navigation->pushViewController(b, false);
    // Drags 200 pixels to the right and tells whether that led back to the root. The animations
    // end before the top is read, so each swipe starts from a screen at rest.
    const auto swipe = [&](int fromX) {
        window.drag({fromX, 200}, {200, 0});
        finishAnimations();
        return navigation->topViewController() == root;
    };

    EXPECT_FALSE(swipe(100));
    b->navigationItem().setHidesBackButton(true);
    EXPECT_FALSE(window.shows("Назад"));
    EXPECT_FALSE(swipe(5));
    b->navigationItem().setHidesBackButton(false);
    navigation->setInteractivePopEnabled(false);
    EXPECT_FALSE(swipe(5));
    navigation->setInteractivePopEnabled(true);
    // The swipe that works comes last, as it takes b off the stack that the refusals need.
    EXPECT_TRUE(swipe(5));
}

} // namespace
} // namespace parvelo::test
