/*
 * Presents a pop-up sheet in a 375 by 812 window and checks its height and its ways of closing
 * under drags, taps, resizing and a keyboard. The sheet and its presentation controller report
 * through separate callbacks, counted as cancels and outside taps, so tests can tell who ended it.
 * Most expectations are frames read from the window after the animations are finished; where the
 * duration matters, the clock is moved in small steps instead.
 */
#include "kits/acquiring/ui/presentation/DismissPresented.h"
#include "kits/acquiring/ui/presentation/pop-up/PopUpViewContoller.h"
#include "kits/acquiring/ui/presentation/pop-up/PullUpPresentationController.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/text/TextField.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;
using PopupStyle = PopUpViewContoller::PopupStyle;

constexpr QSize portrait(375, 812);
constexpr int keyboardHeight = 200;

class PopUpSheetTest : public testing::Test {
protected:
    PopUpSheetTest()
    {
        sheet->cancelCompletion = [this] { ++cancels; };
        presentation->cancelCompletion = [this] { ++outsideTaps; };
    }

    void show(PopupStyle style)
    {
        sheet->popupStyle = style;
        window.present(sheet);
    }

    /// A field whose row ends that far below the table's top.
    ui::TextField* addFieldEndingAt(int bottom)
    {
        // The spacer takes the rest, so bottom must not be below 40; 100 gives a spacer of 60.
        constexpr int fieldHeight = 40;
        auto* spacer = new ui::View;
        spacer->setFixedHeight(bottom - fieldHeight);
        auto* field = new ui::TextField;
        field->setFixedHeight(fieldHeight);
        keyboard.setFixedHeight(keyboardHeight);
        // The accessory view plays the keyboard: 200 high, covering the window from 612 down.
        field->setInputAccessoryView(&keyboard);
        sheet->tableView()->setRows({spacer, field});
        return field;
    }

    void dragBy(int distance)
    {
        // Grabs the sheet 10 below its current top edge, so repeated drags find it wherever the
        // last one left it. A positive distance pulls down.
        window.drag(frame().topLeft() + QPoint(100, 10), {0, distance});
        test::finishAnimations();
    }

    [[nodiscard]] QRect frame() const { return window.frameOf(sheet->view()); }

    test::ManualTime time;
    ui::View keyboard;
    test::HostWindow window{portrait};
    std::shared_ptr<PopUpViewContoller> sheet = std::make_shared<PopUpViewContoller>();
    // Members are initialised in order of declaration, so the sheet must stay above this line.
    std::shared_ptr<PullUpPresentationController> presentation = PullUpPresentationController::install(*sheet);
    int cancels = 0;
    int outsideTaps = 0;
};

TEST_F(PopUpSheetTest, RisesOverADimmingAndLeavesOnATapOutside)
{
    window.rootViewController()->present(sheet, true);
    // The rise ends between 340 and 370 ms.
    time.advance(340ms);
    EXPECT_TRUE(sheet->isBeingPresented());
    time.advance(30ms);
    EXPECT_FALSE(sheet->isBeingPresented());
    // The default height is 430, so the top lies at 812 - 430 = 382. The click at y 500 therefore
    // hits the sheet, and the one at y 100 the dimming.
    EXPECT_EQ(frame(), QRect(0, 382, 375, 430));
    EXPECT_NEAR(window.find<ui::View>("dimmingView")->backgroundColor().light().alphaF(), 0.5, 0.01);

    window.clickAt({100, 500});
    test::finishAnimations();
    EXPECT_EQ(window.topViewController(), sheet);

    window.clickAt({100, 100});
    test::finishAnimations();
    EXPECT_EQ(window.topViewController(), window.rootViewController());
    EXPECT_EQ(outsideTaps, 1);
}

TEST_F(PopUpSheetTest, FollowsADragAndClosesOnceWhenPulledFarBelowItsMinimum)
{
    show(PopupStyle::bottomSheet);
    dragBy(-100);
    EXPECT_EQ(frame().height(), 530);

    // From 530 it takes 130 to reach the minimum of 400, and 43 more is not enough to close; the
    // sheet springs back to at least 400.
    dragBy(130 + 43);
    EXPECT_EQ(cancels, 0);
    EXPECT_GE(frame().height(), 400);

    const QPoint start = frame().topLeft() + QPoint(100, 10);
    const int toMinimum = frame().height() - 400;
    window.mouseDown(start);
    // 45 below the minimum closes the sheet during the move, before the button is released. The
    // rest of the gesture must not report a second cancel.
    window.mouseMove(start + QPoint(0, toMinimum + 45));
    EXPECT_TRUE(sheet->isBeingDismissed());
    window.mouseMove(start + QPoint(0, toMinimum + 90));
    window.mouseUp(start + QPoint(0, toMinimum + 90));
    test::finishAnimations();
    EXPECT_EQ(cancels, 1);
}

TEST_F(PopUpSheetTest, ShrinksOnALowScreenAndComesBack)
{
    show(PopupStyle::bottomSheet);
    // The maximum leaves 34 of the window's 812 free.
    EXPECT_EQ(sheet->currentPopUpViewMaxHeight(), 778);

    window.resize({375, 440});
    window.resize({390, 375});
    // In a window wider than high 24 stays free, 375 - 24 = 351; in the upright one it is 34
    // again, 440 - 34 = 406. The full window has room for the default 430.
    EXPECT_EQ(frame().height(), 351);

    window.resize({375, 440});
    EXPECT_EQ(frame().height(), 406);
    window.resize(portrait);
    EXPECT_EQ(frame().height(), 430);
}

TEST_F(PopUpSheetTest, GrowsForTheKeyboardUpToItsMaximum)
{
    show(PopupStyle::bottomSheet);
    // The heights fit the row's bottom plus 200 for the keyboard plus 20, held between 430 and
    // 778: 320 becomes 430, 620 stays, 1120 becomes 778. In the last case the table has to scroll
    // to keep the field above the keyboard.
    for (const auto& [rowBottom, height] : {std::pair(100, 430), {400, 620}, {900, 778}}) {
        ui::TextField* field = addFieldEndingAt(rowBottom);
        field->becomeFirstResponder();
        test::finishAnimations();
        EXPECT_EQ(frame().height(), height);
        EXPECT_LT(window.frameOf(field).bottom(), portrait.height() - keyboardHeight);

        field->resignFirstResponder();
        test::finishAnimations();
        // The room made for the keyboard must go with it, or the table would keep an empty end.
        EXPECT_EQ(sheet->tableView()->contentInset().bottom(), 0);
    }
}

TEST_F(PopUpSheetTest, DynamicSheetMovesToFullScreenOnceAndKeepsTheFocus)
{
    ui::TextField* field = addFieldEndingAt(100);
    show(PopupStyle::dynamic);
    int completions = 0;

    // False means that the move is still to come; the completion follows between 290 and 310 ms.
    // Once the sheet is full screen the call returns true and completes immediately, even without
    // a field.
    EXPECT_FALSE(sheet->expandToFullScreen(field, [&] { ++completions; }));
    time.advance(290ms);
    EXPECT_EQ(completions, 0);
    time.advance(20ms);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_GT(frame().height(), 700);
    EXPECT_TRUE(sheet->expandToFullScreen(nullptr, [&] { ++completions; }));
    EXPECT_EQ(completions, 2);
    // Expanding must not be mistaken for a cancel or a tap outside.
    EXPECT_EQ(cancels + outsideTaps, 0);

    test::finishAnimations();
    window.click("navigationRight");
    test::finishAnimations();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(window.topViewController(), window.rootViewController());
}

TEST_F(PopUpSheetTest, DragAboveTheMaximumPushesOntoANavigatingPresenter)
{
    const auto first = std::make_shared<ui::ViewController>();
    const auto navigation = std::make_shared<ui::NavigationController>(first);
    window.present(navigation);
    // Presented from the navigation controller instead of through show(), as the sheet can only be
    // pushed if its presenter has a stack.
    navigation->present(sheet, false);
    // 430 + 370 = 800 goes past the maximum of 778, which turns the presented sheet into a pushed
    // screen.
    dragBy(-370);
    ASSERT_EQ(navigation->topViewController(), sheet);
    EXPECT_TRUE(sheet->view()->isVisible());

    bool isClosed = false;
    sheet->closeViewController([&] { isClosed = true; });
    EXPECT_FALSE(isClosed);
    test::finishAnimations();
    EXPECT_TRUE(isClosed);
    // Closing pops the sheet and leaves the navigation controller in place with its first screen.
    EXPECT_EQ(window.topViewController(), first);
}

TEST_F(PopUpSheetTest, DismissingWhatIsAboveAlwaysCompletesAndLeavesTheSheet)
{
    show(PopupStyle::bottomSheet);
    int completions = 0;
    // Nothing is above the sheet yet, so the completion runs before the call returns.
    dismissPresentedIfNeeded(*sheet, true, [&] { ++completions; });
    EXPECT_EQ(completions, 1);

    sheet->present(std::make_shared<ui::ViewController>(), true);
    dismissPresentedIfNeeded(*sheet, true, [&] { ++completions; });
    // Comes while the first dismissal is still running. It must complete as well, and must not
    // take the sheet itself down.
    dismissPresentedIfNeeded(*sheet, true, [&] { ++completions; });
    test::finishAnimations();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(window.topViewController(), sheet);
}

} // namespace

} // namespace parvelo::acquiring
